#include "platform/render/GraphicsPainter.h"

#include <cmath>

#include "platform/display/GraphicsGeometry.h"
#include "platform/display/PixelBlock.h"
#include "platform/render/CairoHandles.h"

namespace platform {

namespace {

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t out;
  cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return out;
}

// A colour and opacity through the colour transform, as cairo's 0..1 channels.
void setColour(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& transform) {
  auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  std::uint32_t argb = transform.apply((a << 24) | (rgb & 0xFFFFFF));
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

// Sets the pattern as the source, laid through `patternToDrawing`; a pattern squashed to a line
// shows nothing.
void setPattern(cairo_t* cr, const cairo::Pattern& pattern, const Matrix& patternToDrawing) {
  if (patternToDrawing.isInvertible()) {
    cairo_matrix_t m = toCairo(patternToDrawing.inverted());
    cairo_pattern_set_matrix(pattern.get(), &m);
    cairo_set_source(cr, pattern.get());
  } else {
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
  }
}

void setSource(cairo_t* cr, const Paint& paint, const GraphicsPainter::Style& style) {
  if (style.asMask) {
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    return;
  }
  if (const auto* solid = std::get_if<SolidPaint>(&paint)) {
    setColour(cr, solid->color, solid->alpha, style.colour);
    return;
  }
  if (const auto* gradient = std::get_if<RadialGradientPaint>(&paint)) {
    const cairo::Pattern pattern(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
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
  cairo_matrix_t matrix = toCairo(toTarget);
  cairo_set_matrix(cr, &matrix);
  GraphicsGeometry::replay(graphics.readBack(), cr,
                           [&](cairo_t* c, const GraphicsGeometry::Step& step) {
                             setSource(c, step.paint, style);
                             if (!step.stroke) {
                               cairo_fill(c);
                               return;
                             }
                             GraphicsGeometry::applyStrokeShape(c, *step.stroke, style.strokeScale);
                             if (step.stroke->thickness <= 0) {
                               // A hairline is one pixel wide at any scale.
                               double width = 1, unused = 0;
                               cairo_device_to_user_distance(c, &width, &unused);
                               cairo_set_line_width(c, std::hypot(width, unused));
                             }
                             cairo_stroke(c);
                           });
}

bool GraphicsPainter::usesPixelPaint(const Graphics& graphics) {
  for (const auto& element : graphics.readBack()) {
    if (const auto* fill = std::get_if<GraphicsFill>(&element)) {
      if (std::holds_alternative<BitmapPaint>(fill->paint))
        return true;
    } else if (const auto* stroke = std::get_if<GraphicsStroke>(&element)) {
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
  cairo_matrix_t matrix = toCairo(toTarget);
  cairo_set_matrix(cr, &matrix);
  bool clipped = false;
  GraphicsGeometry::replay(graphics.readBack(), cr, [&](cairo_t* c, const GraphicsGeometry::Step&) {
    cairo_clip(c);
    clipped = true;
  });
  // A fill without a path covers nothing.
  if (!clipped) {
    cairo_new_path(cr);
    cairo_clip(cr);
  }
}

}  // namespace platform
