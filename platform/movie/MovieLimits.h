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
  // What one object's filters may cost to draw, added up over its filters: each repeats a box
  // blur `quality` times, and each pass reads a surface grown by the blur, whose widest side
  // counts here on top of what a pass costs however small its blur. At this bound a stage-sized
  // object's filters take about twice a full redraw of a busy page.
  static constexpr long kFilterCost = 400;
  static constexpr long kFilterPassCost = 128;
  // The points of one shape's paths, each times the thickness of the line it is drawn with:
  // what stroking the shape costs, mitred joints and all. At this bound a stage-wide zigzag of
  // the widest line takes under a full redraw of a busy page.
  static constexpr long kStrokeCost = 100000;
  // Objects that one frame of a timeline builds anew over the frame before it (the last frame
  // before the loop back to the first), nested clips' first frames included: a looping clip
  // pays this every time round, not once. The busiest course frame builds about 200.
  static constexpr long kObjectsRebuiltPerFrame = 400;
  static constexpr std::size_t kGradientStops = 16;
  static constexpr int kPropsNesting = 32;
  static constexpr int kBitmapSide = 8192;
  static constexpr long kBitmapPixels = 16L << 20;
};

}  // namespace platform
