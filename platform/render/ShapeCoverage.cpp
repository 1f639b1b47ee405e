#include "platform/render/ShapeCoverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/display/GraphicsGeometry.h"
#include "platform/render/GraphicsPainter.h"

namespace platform {

namespace {

// The pixels a stroke or fill of the current path can touch, in the target's pixels.
PixelRect inkedArea(cairo_t* cr, bool stroke) {
  double x1, y1, x2, y2;
  stroke ? cairo_stroke_extents(cr, &x1, &y1, &x2, &y2)
         : cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  if (x2 <= x1 || y2 <= y1)
    return {};
  std::array<Point, 4> corners{{{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}};
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (Point& p : corners) {
    cairo_user_to_device(cr, &p.x, &p.y);
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  return PixelRect::enclosing({left, top, right - left, bottom - top});
}

// The stroke settings of `from`, which the step's stroke shape set, given to `to`.
void copyStrokeShape(cairo_t* from, cairo_t* to) {
  cairo_matrix_t matrix;
  cairo_get_matrix(from, &matrix);
  cairo_set_matrix(to, &matrix);
  cairo_set_line_width(to, cairo_get_line_width(from));
  cairo_set_line_cap(to, cairo_get_line_cap(from));
  cairo_set_line_join(to, cairo_get_line_join(from));
  cairo_set_miter_limit(to, cairo_get_miter_limit(from));
}

}  // namespace

ShapeCoverage::ShapeCoverage(cairo_t* cr, const Graphics& graphics, const Matrix& toTarget,
                             double strokeScale, const PixelRect& reach) {
  cairo_save(cr);
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, toTarget.a, toTarget.b, toTarget.c, toTarget.d, toTarget.tx,
                    toTarget.ty);
  cairo_set_matrix(cr, &matrix);
  GraphicsGeometry::replay(graphics.readBack(), cr,
                           [&](cairo_t* c, const GraphicsGeometry::Step& step) {
                             if (step.stroke)
                               GraphicsPainter::setStrokeShape(c, *step.stroke, strokeScale);
                             rasterise(c, step.paint, step.stroke != nullptr, reach);
                             cairo_new_path(c);
                           });
  cairo_restore(cr);
}

void ShapeCoverage::rasterise(cairo_t* cr, const Paint& paint, bool stroke,
                              const PixelRect& reach) {
  const PixelRect area = inkedArea(cr, stroke).intersected(reach);
  if (area.isEmpty())
    return;
  auto surface = cairo::imageSurface(CAIRO_FORMAT_A8, area.width, area.height);
  if (!surface)
    return;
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
    cairo_set_fill_rule(m, cairo_get_fill_rule(cr));
    cairo_set_tolerance(m, cairo_get_tolerance(cr));
    cairo_set_antialias(m, cairo_get_antialias(cr));
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    if (stroke) {
      copyStrokeShape(cr, m);
      cairo_stroke(m);
    } else {
      cairo_fill(m);
    }
  }
  steps_.push_back({paint, CoverageRuns(surface->get(), area)});
  bytes_ += sizeof(Step) + steps_.back().coverage.bytes();
}

}  // namespace platform
