#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/render/PixelRect.h"

namespace platform {

// The parts of an output to redraw: whole-pixel rectangles that never overlap, so their areas
// add up to the pixels redrawn. Rectangles that overlap, or that join into one rectangle, are
// merged; past a handful, so are the pairs that cost least to draw as one.
class DirtyRegion {
 public:
  explicit DirtyRegion(PixelRect bounds) : bounds_(bounds) {}

  // Adds the pixels `area` touches, cut to the bounds.
  void add(const Rect& area);
  void addAll() { rects_.assign(1, bounds_); }
  bool isEmpty() const { return rects_.empty(); }

  // The rectangles, merged.
  const std::vector<PixelRect>& rects();
  // The pixels the rectangles cover.
  std::uint64_t area();
  PixelRect boundingBox() const;

 private:
  void merge();

  PixelRect bounds_;
  std::vector<PixelRect> rects_;
  bool merged_ = true;
};

}  // namespace platform
