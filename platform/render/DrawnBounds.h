#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "platform/display/DisplayObject.h"

namespace platform {

// Where display objects draw on a target, in the target's pixels: what a layer must cover and
// what a change marks for redrawing. Unlike an object's width and height, these count filters
// (as they draw) and leave hidden parts out; masks clip them.
class DrawnBounds {
 public:
  // The target the bounds are on: its transform from the stage (placing turned objects'
  // perspective) and its pixels per stage point for filters.
  struct Space {
    Matrix stageToTarget;
    double filterScale = 1;

    // Pixels per stage point, for lines that keep their thickness.
    double scale() const { return std::sqrt(std::abs(stageToTarget.determinant())); }
  };

  // What the object draws itself (a shape's fills and lines, a picture, a text box) through
  // `toTarget`. Smoothing touches only the pixels the exact outline crosses.
  static Rect own(const DisplayObject& object, const Matrix& toTarget, const Space& space);
  // The object as its parent draws it: nothing when hidden or a mask, in perspective when
  // turned.
  static Rect placed(const DisplayObject& object, const Matrix& parentToTarget, const Space& space);
  // The object's subtree drawn through `toTarget`, whatever its own visibility.
  static Rect content(const DisplayObject& object, const Matrix& toTarget, const Space& space);
  // What a mask covers through `toTarget`: its subtree drawn plain, as masks are, without
  // filters, turns or masks of its own.
  static Rect coverage(const DisplayObject& mask, const Matrix& toTarget, const Space& space);
  // `drawn` grown by the object's filters and clipped to its mask.
  static Rect finish(const DisplayObject& object, const Rect& drawn, const Matrix& toTarget,
                     const Space& space);
  // The rectangle grown by `by` on every side; an empty one stays empty.
  static Rect grown(const Rect& r, double by);
  // `drawn` grown by the object's filters.
  static Rect withFilters(const DisplayObject& object, const Rect& drawn, const Space& space);
  // A turned object's subtree through its perspective.
  static Rect turned(const DisplayObject& object, const Matrix& parentToTarget, const Space& space);

  // A turned object's coordinates to the target's, or nullopt when the target cannot place
  // it (a target squashed to a line) or part of it lies behind the eye.
  static std::optional<PerspectiveMatrix> turnedToTarget(const DisplayObject& object,
                                                         const Matrix& parentToTarget,
                                                         const Space& space);
  // The corners of a rectangle, clockwise from the top left.
  static std::array<Point, 4> cornersOf(const Rect& r);
  // The mask's coordinates to the masked object's, through their nearest common ancestor, so
  // it holds even where the object is drawn away from its place.
  static Matrix maskToObject(const DisplayObject& object, const DisplayObject& mask);
};

}  // namespace platform
