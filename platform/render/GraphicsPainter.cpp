/*
 * Paints vector drawings with cairo, either by replaying their paths or from coverage already
 * worked out in target pixels. Both routes choose cairo's source through setSource; from coverage,
 * a solid colour first tries CoverageFill and goes to cairo only when that declines. The other
 * methods answer what a drawing holds, shape its lines or clip to it. The path routes replace the
 * context's matrix and do not put it back, so a caller that needs the former one must save it.
 */
#include "platform/render/GraphicsPainter.h"

#include <cmath>

#include "platform/display/GraphicsGeometry.h"
#include "platform/display/PixelBlock.h"
#include "platform/render/CairoHandles.h"
#include "platform/render/CoverageFill.h"
#include "platform/render/ShapeCoverage.h"

namespace platform {

namespace {

// A colour and opacity through the colour transform, as 8-bit ARGB.
std::uint32_t colourOf(std::uint32_t rgb, double alpha, const ColorTransform& transform) {
  // Opacity becomes 8 bits before the transform, 0.5 giving 128, and the top byte of rgb is
  // ignored.
  auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return transform.apply((a << 24) | (rgb & 0xFFFFFF));
}

// The same as cairo's 0..1 channels.
void setColour(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& transform) {
  // Uses the same 8-bit value that CoverageFill is given, so a solid colour does not depend on the
  // route.
  const std::uint32_t argb = colourOf(rgb, alpha, transform);
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

// Sets the pattern as the source, laid through `patternToDrawing`; a pattern squashed to a line
// shows nothing.
void setPattern(cairo_t* cr, const cairo::Pattern& pattern, const Matrix& patternToDrawing) {
  // Cairo's pattern matrix leads from the drawing to the pattern, hence the inverse, which a
  // squashed matrix does not have.
  if (patternToDrawing.isInvertible()) {
    cairo_matrix_t m = cairo::matrixOf(patternToDrawing.inverted());
    cairo_pattern_set_matrix(pattern.get(), &m);
    cairo_set_source(cr, pattern.get());
  } else {
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
  }
}

void setSource(cairo_t* cr, const Paint& paint, const GraphicsPainter::Style& style) {
  // A mask needs only its coverage, so any paint becomes opaque black whatever its colour or
  // opacity.
  if (style.asMask) {
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    return;
  }
  if (const auto* solid = std::get_if<SolidPaint>(&paint)) {
    setColour(cr, solid->color, solid->alpha, style.colour);
    return;
  }
  if (const auto* gradient = std::get_if<RadialGradientPaint>(&paint)) {
    // The gradient is a unit circle about the origin, which its box matrix carries to its place in
    // the drawing.
    const cairo::Pattern pattern(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    // alphas and ratios are indexed by the number of colours, so they must be at least as long.
    // Ratios run 0..255: 51 becomes a stop at 0.2. The colour transform is applied to each stop,
    // and cairo blends between the results.
    for (std::size_t i = 0; i < gradient->colors.size(); ++i) {
      auto a =
          static_cast<std::uint32_t>(std::lround(std::clamp(gradient->alphas[i], 0.0, 1.0) * 255));
      std::uint32_t argb = style.colour.apply((a << 24) | (gradient->colors[i] & 0xFFFFFF));
      cairo_pattern_add_color_stop_rgba(pattern.get(),
                                        std::clamp(gradient->ratios[i] / 255, 0.0, 1.0),
                                        ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
    }
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    setPattern(cr, pattern, gradient->box);
    return;
  }
  // std::get throws for any other kind of paint, so a kind added to Paint needs its own branch
  // above. style.colour is not applied to the bitmap's pixels here.
  const auto& bitmap = std::get<BitmapPaint>(paint);
  if (!bitmap.pixels || !bitmap.pixels->surface()) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    return;
  }
  const cairo::Pattern pattern(cairo_pattern_create_for_surface(bitmap.pixels->surface()));
  // A block that does not repeat shows its edge pixels beyond its sides.
  cairo_pattern_set_extend(pattern.get(), bitmap.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(
      pattern.get(), bitmap.smooth && style.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  setPattern(cr, pattern, bitmap.matrix);
}

}  // namespace

void GraphicsPainter::paint(cairo_t* cr, const Graphics& graphics, const Matrix& toTarget,
                            const Style& style) {
  cairo_matrix_t matrix = cairo::matrixOf(toTarget);
  cairo_set_matrix(cr, &matrix);
  GraphicsGeometry::replay(graphics.readBack(), cr,
                           [&](cairo_t* c, const GraphicsGeometry::Step& step) {
                             setSource(c, step.paint, style);
                             // cairo_fill and cairo_stroke use up the current path, so one step's
                             // outline does not run into the next.
                             if (!step.stroke) {
                               cairo_fill(c);
                               return;
                             }
                             setStrokeShape(c, *step.stroke, style.strokeScale);
                             cairo_stroke(c);
                           });
}

void GraphicsPainter::paint(cairo_t* cr, const ShapeCoverage& drawing, const Matrix& toTarget,
                            const Style& style, const std::vector<PixelRect>& clip) {
  const cairo_matrix_t matrix = cairo::matrixOf(toTarget);
  const bool over = cairo_get_operator(cr) == CAIRO_OPERATOR_OVER;
  for (const auto& step : drawing.steps()) {
    // The direct fill is tried only under OVER. With another operator, a gradient, a bitmap or a
    // fill it declines, the step goes through cairo below.
    if (const auto* solid = std::get_if<SolidPaint>(&step.paint); solid && over) {
      if (CoverageFill::paint(cairo_get_group_target(cr),
                              colourOf(solid->color, solid->alpha, style.colour), step.coverage,
                              clip)) {
        continue;
      }
    }
    const auto coverage = step.coverage.surface();
    if (!coverage)
      continue;
    cairo_save(cr);
    // A pattern keeps the user space it was set in, so it lies as the drawing does.
    cairo_set_matrix(cr, &matrix);
    setSource(cr, step.paint, style);
    // The coverage is already in target pixels, so it is laid down without the drawing's matrix.
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, coverage->get(), 0, 0);
    cairo_restore(cr);
  }
}

void GraphicsPainter::setStrokeShape(cairo_t* cr, const GraphicsStroke& stroke,
                                     double strokeScale) {
  GraphicsGeometry::applyStrokeShape(cr, stroke, strokeScale);
  if (stroke.thickness <= 0) {
    // A hairline is one pixel wide at any scale.
    double width = 1, unused = 0;
    // At a scale of 4 one pixel is 0.25 units, which the stroke enlarges back to 1. hypot keeps
    // the length when the drawing is turned and part of it falls on y. The drawing's matrix must
    // be set before this runs.
    cairo_device_to_user_distance(cr, &width, &unused);
    cairo_set_line_width(cr, std::hypot(width, unused));
  }
}

bool GraphicsPainter::isOpaqueColour(const Paint& paint, const ColorTransform& colour) {
  const auto* solid = std::get_if<SolidPaint>(&paint);
  // Judged after rounding to 8 bits: an opacity of 0.999 becomes 255 and counts as opaque if the
  // transform leaves it so. Gradients and bitmaps never count.
  return solid && colourOf(solid->color, solid->alpha, colour) >> 24 == 0xFF;
}

bool GraphicsPainter::usesPixelPaint(const Graphics& graphics) {
  for (const auto& element : graphics.readBack()) {
    if (const auto* fill = std::get_if<GraphicsFill>(&element)) {
      if (std::holds_alternative<BitmapPaint>(fill->paint))
        return true;
    } else if (const auto* stroke = std::get_if<GraphicsStroke>(&element)) {
      // A stroke that draws no line does not show its paint, so it is passed over.
      if (stroke->drawsLine() && std::holds_alternative<BitmapPaint>(stroke->paint))
        return true;
    }
  }
  return false;
}

bool GraphicsPainter::isSingleFill(const Graphics& graphics) {
  int fills = 0;
  for (const auto& element : graphics.readBack()) {
    if (std::holds_alternative<GraphicsFill>(element))
      ++fills;
    else if (const auto* stroke = std::get_if<GraphicsStroke>(&element);
             stroke && stroke->drawsLine())
      return false;
  }
  return fills == 1;
}

void GraphicsPainter::clipToFill(cairo_t* cr, const Graphics& graphics, const Matrix& toTarget) {
  cairo_matrix_t matrix = cairo::matrixOf(toTarget);
  cairo_set_matrix(cr, &matrix);
  bool clipped = false;
  GraphicsGeometry::replay(graphics.readBack(), cr, [&](cairo_t* c, const GraphicsGeometry::Step&) {
    // cairo_clip narrows the clip already there, so two fills would leave only their overlap;
    // isSingleFill finds the drawings with exactly one.
    cairo_clip(c);
    clipped = true;
  });
  // A fill without a path covers nothing.
  if (!clipped) {
    // Clipping to an empty path shuts out all drawing; without this the clip would stay as it was.
    cairo_new_path(cr);
    cairo_clip(cr);
  }
}

}  // namespace platform
