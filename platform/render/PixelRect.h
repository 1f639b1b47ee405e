/*
 * Converts fractional areas to whole pixels and does rectangle arithmetic on the result.
 * Intersection and union go through Rect and back through enclosing, so its handling of empty
 * areas applies to them too.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/display/Geometry.h"

namespace platform {

// A rectangle of whole pixels of an output or a layer.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  // The smallest pixel rectangle covering `area`; empty for an empty area.
  static PixelRect enclosing(const Rect& area) {
    // Casting NaN or infinity to int is undefined, so such areas count as empty.
    if (area.isEmpty() || !std::isfinite(area.x) || !std::isfinite(area.y) ||
        !std::isfinite(area.right()) || !std::isfinite(area.bottom())) {
      return {};
    }
    // With edges within 1e8 either way, even the width, at most 2e8, fits an int.
    auto cut = [](double v) { return std::clamp(v, -1e8, 1e8); };
    // Edges round outwards: x 1.2 with width 2.5 ends at 3.7, giving left 1, right 4 and width 3.
    int left = static_cast<int>(std::floor(cut(area.x)));
    int top = static_cast<int>(std::floor(cut(area.y)));
    int right = static_cast<int>(std::ceil(cut(area.right())));
    int bottom = static_cast<int>(std::ceil(cut(area.bottom())));
    return {left, top, right - left, bottom - top};
  }

  bool isEmpty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  std::uint64_t area() const {
    // Widened before multiplying, since 100000 x 100000 overflows 32 bits.
    return isEmpty() ? 0 : static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  }
  Rect toRect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height)};
  }

  // Rect's operations, which are exact on whole numbers.
  PixelRect intersected(const PixelRect& other) const {
    return enclosing(toRect().intersected(other.toRect()));
  }
  PixelRect united(const PixelRect& other) const {
    return enclosing(toRect().united(other.toRect()));
  }
  PixelRect grown(int by) const {
    return isEmpty() ? PixelRect{} : PixelRect{x - by, y - by, width + 2 * by, height + 2 * by};
  }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace platform
