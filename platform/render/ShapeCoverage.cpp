/*
 * Turns a vector drawing into coverage masks, one for each fill or stroke that leaves ink within
 * the reach, each kept beside its paint. The constructor replays the drawing on the caller's
 * context and rasterises each step while its path is still the current one. A step that inks
 * nothing there, or whose surface cannot be made, adds no entry, so the list can be shorter than
 * the drawing.
 */
#include "platform/render/ShapeCoverage.h"

#include "platform/display/GraphicsGeometry.h"
#include "platform/render/GraphicsPainter.h"

namespace platform {

namespace {

// The pixels a stroke or fill of the current path can touch, in the target's pixels.
PixelRect inkedArea(cairo_t* cr, const Matrix& toTarget, bool stroke) {
  double x1, y1, x2, y2;
  stroke ? cairo_stroke_extents(cr, &x1, &y1, &x2, &y2)
         : cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  if (x2 <= x1 || y2 <= y1)
    return {};
  return PixelRect::enclosing(toTarget.applyToRect({x1, y1, x2 - x1, y2 - y1}));
}

}  // namespace

ShapeCoverage::ShapeCoverage(cairo_t* cr, const Graphics& graphics, const Matrix& toTarget,
                             double strokeScale, const PixelRect& reach) {
  cairo_save(cr);
  const cairo_matrix_t matrix = cairo::matrixOf(toTarget);
  cairo_set_matrix(cr, &matrix);
  GraphicsGeometry::replay(graphics.readBack(), cr,
                           [&](cairo_t* c, const GraphicsGeometry::Step& step) {
                             // The pen is set before rasterise runs, because cairo measures a
                             // stroke's extents with the line width in force.
                             if (step.stroke)
                               GraphicsPainter::setStrokeShape(c, *step.stroke, strokeScale);
                             rasterise(c, step, toTarget, strokeScale, reach);
                             // Rasterise draws on another context, so nothing there uses up this
                             // path; left in place, it would run into the next step's.
                             cairo_new_path(c);
                           });
  cairo_restore(cr);
}

void ShapeCoverage::rasterise(cairo_t* cr, const GraphicsGeometry::Step& step,
                              const Matrix& toTarget, double strokeScale, const PixelRect& reach) {
  const PixelRect area = inkedArea(cr, toTarget, step.stroke != nullptr).intersected(reach);
  if (area.isEmpty())
    return;
  auto surface = cairo::imageSurface(CAIRO_FORMAT_A8, area.width, area.height);
  if (!surface)
    return;
  // The offset lets the mask be addressed in target pixels: with an area starting at x = 100,
  // target pixel 100 lands in column 0.
  cairo_surface_set_device_offset(surface->get(), -area.x, -area.y);
  {
    const cairo::Context mask(cairo_create(surface->get()));
    cairo_t* m = mask.get();
    // The path moves over in the target's own pixels, where cairo holds it exactly.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_restore(cr);
    cairo_append_path(m, path);
    cairo_path_destroy(path);
    // These settings belong to the context and not to the path, so the mask would get cairo's
    // defaults without them.
    cairo_set_fill_rule(m, cairo_get_fill_rule(cr));
    cairo_set_tolerance(m, cairo_get_tolerance(cr));
    cairo_set_antialias(m, cairo_get_antialias(cr));
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    if (step.stroke) {
      // A stroke's pen lies in the drawing's own space.
      const cairo_matrix_t matrix = cairo::matrixOf(toTarget);
      cairo_set_matrix(m, &matrix);
      GraphicsPainter::setStrokeShape(m, *step.stroke, strokeScale);
      cairo_stroke(m);
    } else {
      cairo_fill(m);
    }
  }
  steps_.push_back({step.paint, CoverageRuns(surface->get(), area)});
  bytes_ += sizeof(Step) + steps_.back().coverage.bytes();
}

}  // namespace platform
