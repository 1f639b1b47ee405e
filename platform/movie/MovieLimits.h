#pragma once

#include <cstddef>

namespace platform {

// The largest movie the reader accepts. Each bound is far above what the course authors and
// low enough that a broken or hostile file cannot exhaust memory, the stack or the frame time.
struct MovieLimits {
  static constexpr std::size_t kFileBytes = 64u << 20;
  static constexpr std::size_t kSymbols = 10000;
  // Frames of one symbol, held frames included.
  static constexpr std::size_t kFrames = 10000;
  static constexpr std::size_t kPlacementsPerFrame = 10000;
  // Placements of the whole movie, held frames included.
  static constexpr std::size_t kPlacements = 200000;
  // Symbols inside symbols: clips are built recursively.
  static constexpr int kNesting = 64;
  // Objects that entering one frame may build, nested clips' first frames included.
  static constexpr long kObjectsPerFrame = 50000;
  static constexpr int kDepth = 1000000;
  static constexpr double kCoordinate = 1e6;
  static constexpr double kScale = 1e4;
  static constexpr std::size_t kNameLength = 1024;
  static constexpr std::size_t kTextLength = 100000;
  static constexpr std::size_t kPathLength = 1u << 20;
  static constexpr std::size_t kFilters = 16;
  static constexpr std::size_t kGradientStops = 16;
  static constexpr int kPropsNesting = 32;
  static constexpr int kBitmapSide = 8192;
  static constexpr long kBitmapPixels = 16L << 20;
};

}  // namespace platform
