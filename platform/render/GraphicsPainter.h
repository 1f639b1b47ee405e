#pragma once

#include <cairo.h>

#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Graphics.h"
#include "platform/render/Forward.h"
#include "platform/render/PixelRect.h"

namespace platform {

// Paints a vector drawing exactly as it was recorded: solid, radial gradient and pixel-block
// paints; strokes with their thickness, caps, joints and scale mode; quadratic curves as
// themselves.
class GraphicsPainter {
 public:
  struct Style {
    // Applied to solid and gradient colours. Pixel-block paints ignore it: the caller draws
    // them through a layer when it is not the identity (see usesPixelPaint).
    ColorTransform colour;
    // Draws every paint opaque, for the coverage of a mask.
    bool asMask = false;
    // False draws pixel-block paints without smoothing whatever they ask.
    bool smoothing = true;
    // The drawing's scale to the stage, for strokes whose thickness does not scale.
    double strokeScale = 1;
  };

  static void paint(cairo_t* cr, const Graphics& graphics, const Matrix& toTarget,
                    const Style& style);
  // Paints a drawing rasterised through `toTarget` (see ShapeCoverage), each step through its
  // coverage, giving the pixels the drawing painted directly gives, onto a target clipped to
  // the whole pixel rectangles `clip`.
  static void paint(cairo_t* cr, const ShapeCoverage& drawing, const Matrix& toTarget,
                    const Style& style, const std::vector<PixelRect>& clip);
  // Sets the stroke's line width, caps, joints and miter limit as the stroke paints it: a
  // hairline is one target pixel wide.
  static void setStrokeShape(cairo_t* cr, const GraphicsStroke& stroke, double strokeScale);
  // Whether the paint is a solid colour that paints opaque through `colour`.
  static bool isOpaqueColour(const Paint& paint, const ColorTransform& colour);
  // Whether any fill or line of the drawing is a pixel block.
  static bool usesPixelPaint(const Graphics& graphics);
  // The drawing is one plain fill and nothing else, so its path can serve as a clip.
  static bool isSingleFill(const Graphics& graphics);
  // Makes the single fill's path (see isSingleFill) the clip of `cr`, through `toTarget`.
  static void clipToFill(cairo_t* cr, const Graphics& graphics, const Matrix& toTarget);
};

}  // namespace platform
