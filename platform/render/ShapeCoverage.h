#pragma once

#include <cairo.h>

#include <cstddef>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/display/GraphicsGeometry.h"
#include "platform/render/CoverageRuns.h"
#include "platform/render/PixelRect.h"

namespace platform {

// A vector drawing rasterised for one place on a target: each fill and stroke as the pixels it
// covers, in the order they paint, with its paint. Painting the drawing is then one masked
// composite a step, so a drawing kept from one frame to the next costs no path work, and the
// first drawing and every later one give the same pixels.
class ShapeCoverage {
 public:
  struct Step {
    Paint paint;
    CoverageRuns coverage;
  };

  // The drawing's steps through `toTarget`, rasterised as `cr` would draw them, each cut to
  // `reach` in the target's pixels (the whole target rather than its clip, so that the steps
  // serve other parts of it later). Strokes whose thickness does not scale are
  // thickness / strokeScale wide. `cr` is left as it was.
  ShapeCoverage(cairo_t* cr, const Graphics& graphics, const Matrix& toTarget, double strokeScale,
                const PixelRect& reach);

  const std::vector<Step>& steps() const { return steps_; }
  // The pixels held, in bytes.
  std::size_t bytes() const { return bytes_; }

 private:
  void rasterise(cairo_t* cr, const GraphicsGeometry::Step& step, const Matrix& toTarget,
                 double strokeScale, const PixelRect& reach);

  std::vector<Step> steps_;
  std::size_t bytes_ = 0;
};

}  // namespace platform
