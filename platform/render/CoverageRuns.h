#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/CairoHandles.h"
#include "platform/render/PixelRect.h"

namespace platform {

// The pixels one fill or stroke covers, row by row as runs of covered pixels: a wholly covered
// run holds no bytes, a partly covered one holds its coverage. The empty parts of a drawing's
// box then cost neither memory nor time.
class CoverageRuns {
 public:
  struct Run {
    int x;
    int width;
    // Where the run's coverage starts in coverage(); kWhole for a wholly covered run.
    int bytes;
  };
  static constexpr int kWhole = -1;

  // The coverage of an A8 surface that covers `area` of a target.
  CoverageRuns(cairo_surface_t* a8, const PixelRect& area);

  const PixelRect& area() const { return area_; }
  // The runs of target row `y` (within area()), left to right.
  std::span<const Run> row(int y) const {
    const auto at = static_cast<std::size_t>(y - area_.y);
    return {runs_.data() + rowStarts_[at], runs_.data() + rowStarts_[at + 1]};
  }
  // A partly covered run's coverage, one byte a pixel.
  const std::uint8_t* coverage(const Run& run) const { return partial_.data() + run.bytes; }
  // Whether every pixel of `rect` is wholly covered.
  bool coversWhole(const PixelRect& rect) const;
  // The coverage as an A8 surface covering area(), in the target's pixel coordinates.
  Result<cairo::Surface> surface() const;
  // The memory held, in bytes.
  std::size_t bytes() const;

 private:
  PixelRect area_;
  std::vector<std::uint32_t> rowStarts_;
  std::vector<Run> runs_;
  std::vector<std::uint8_t> partial_;
};

}  // namespace platform
