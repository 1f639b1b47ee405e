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
  // The largest blur times quality of one object's filters, added up: each pass of a box blur
  // reads every pixel of a surface grown by the blur, so this is what an object's filters cost.
  static constexpr long kFilterCost = 1000;
  // The points of one shape's paths, each times the thickness of the line it is drawn with:
  // what stroking the shape costs, mitred joints and all.
  static constexpr long kStrokeCost = 100000;
  // Objects that one frame of a timeline builds anew over the frame before it (the last frame
  // before the loop back to the first), nested clips' first frames included: a looping clip
  // pays this every time round, not once.
  static constexpr long kObjectsRebuiltPerFrame = 5000;
  static constexpr std::size_t kGradientStops = 16;
  static constexpr int kPropsNesting = 32;
  static constexpr int kBitmapSide = 8192;
  static constexpr long kBitmapPixels = 16L << 20;
};

}  // namespace platform
