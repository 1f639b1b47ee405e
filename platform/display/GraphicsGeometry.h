#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Graphics.h"

namespace platform {

// Plays a recorded drawing into cairo paths, one painting step per fill and per stroke, in the
// order they paint: a fill is painted when the next fill or end of fill closes it (cairo closes
// its open subpaths), and the strokes drawn along an open fill wait until it is painted so they
// lie above it. The renderer and the geometry below share this replay.
class GraphicsGeometry {
 public:
  // One painting step; `stroke` is null for a fill.
  struct Step {
    const Paint& paint;
    const GraphicsStroke* stroke;
  };
  // Runs with the step's path as cairo's current path; the fill rule is even-odd.
  using Visitor = std::function<void(cairo_t*, const Step&)>;

  static void replay(const std::vector<GraphicsElement>& elements, cairo_t* cr,
                     const Visitor& visit);

  // Sets cairo's line width, caps, joints and miter limit to the stroke's. A stroke whose
  // thickness does not scale is thickness / strokeScale wide (for a positive, finite scale).
  static void applyStrokeShape(cairo_t* cr, const GraphicsStroke& stroke, double strokeScale);

  // See Graphics::bounds and Graphics::hitTest.
  static Rect bounds(const std::vector<GraphicsElement>& elements, double strokeScale);
  static bool hitTest(const std::vector<GraphicsElement>& elements, Point local,
                      double strokeScale);
};

}  // namespace platform
