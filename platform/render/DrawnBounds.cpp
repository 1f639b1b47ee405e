/*
 * Works out the rectangle, in target pixels, that an object and its subtree draw to. placed()
 * turns away what does not draw and sends the rest to turned() or content(); content() unites the
 * object's own drawing with its children's, calling placed() for each, and finish() then applies
 * filters and mask. Masks are measured by coverage() instead, once maskToObject() has related them
 * to the object they cut. An empty rectangle stands for nothing drawn throughout.
 */
#include "platform/render/DrawnBounds.h"

#include <algorithm>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/FilterEffects.h"
#include "platform/video/Video.h"

namespace platform {

namespace {

// In the object's own coordinates. Only shapes use the stroke scale; a container has no drawing of
// its own and gives an empty rectangle.
Rect ownLocal(const DisplayObject& object, double strokeScale) {
  if (const auto* shape = dynamic_cast<const Shape*>(&object))
    return shape->graphics().bounds(strokeScale);
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    const auto& pixels = bitmap->pixels();
    if (!pixels)
      return {};
    return {0, 0, static_cast<double>(pixels->width()), static_cast<double>(pixels->height())};
  }
  if (const auto* field = dynamic_cast<const TextField*>(&object))
    return {0, 0, field->boxWidth(), field->boxHeight()};
  if (const auto* video = dynamic_cast<const Video*>(&object))
    return {0, 0, video->boxWidth(), video->boxHeight()};
  return {};
}

}  // namespace

std::array<Point, 4> DrawnBounds::cornersOf(const Rect& r) {
  return {Point{r.x, r.y}, Point{r.right(), r.y}, Point{r.right(), r.bottom()},
          Point{r.x, r.bottom()}};
}

Rect DrawnBounds::grown(const Rect& r, double by) {
  // Empty stays empty, or a filter's margin would make a box out of nothing. {10, 20, 30, 40}
  // grown by 2 is {8, 18, 34, 44}.
  return r.isEmpty() ? Rect{} : Rect{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

Rect DrawnBounds::withFilters(const DisplayObject& object, const Rect& drawn, const Space& space) {
  return grown(drawn, FilterEffects::margin(object.filters(), space.filterScale));
}

Rect DrawnBounds::own(const DisplayObject& object, const Matrix& toTarget, const Space& space) {
  double targetScale = space.scale();
  // The object's scale relative to the stage, with the output's own scale divided out: a matrix
  // that enlarges 6 times on an output of scale 2 has determinant 36, giving 6 / 2 = 3.
  double strokeScale =
      targetScale > 0 ? std::sqrt(std::abs(toTarget.determinant())) / targetScale : 1;
  return toTarget.applyToRect(ownLocal(object, strokeScale));
}

Rect DrawnBounds::placed(const DisplayObject& object, const Matrix& parentToTarget,
                         const Space& space) {
  if (!object.visible() || object.isMask())
    return {};
  if (object.is3D())
    return turned(object, parentToTarget, space);
  Matrix toTarget = parentToTarget * object.matrix();
  if (!toTarget.isInvertible())
    return {};
  return content(object, toTarget, space);
}

// Does not look at the object's own visibility, mask role or rotation; placed() checks those
// first, for children too.
Rect DrawnBounds::content(const DisplayObject& object, const Matrix& toTarget, const Space& space) {
  Rect drawn = own(object, toTarget, space);
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    for (const auto& child : container->children())
      drawn = drawn.united(placed(*child, toTarget, space));
  }
  return finish(object, drawn, toTarget, space);
}

Rect DrawnBounds::finish(const DisplayObject& object, const Rect& drawn, const Matrix& toTarget,
                         const Space& space) {
  if (drawn.isEmpty())
    return {};
  Rect result = withFilters(object, drawn, space);
  if (const auto& mask = object.mask())
    result = result.intersected(coverage(*mask, toTarget * maskToObject(object, *mask), space));
  return result;
}

// Counts plain drawing only: filters, masks set on objects inside the mask and 3D rotation are
// left out, and whether `mask` itself is visible is not asked.
Rect DrawnBounds::coverage(const DisplayObject& mask, const Matrix& toTarget, const Space& space) {
  Rect drawn = own(mask, toTarget, space);
  if (const auto* container = dynamic_cast<const Container*>(&mask)) {
    for (const auto& child : container->children()) {
      Matrix childToTarget = toTarget * child->matrix();
      if (child->visible() && !child->isMask() && childToTarget.isInvertible())
        drawn = drawn.united(coverage(*child, childToTarget, space));
    }
  }
  return drawn;
}

std::optional<PerspectiveMatrix> DrawnBounds::turnedToTarget(const DisplayObject& object,
                                                             const Matrix& parentToTarget,
                                                             const Space& space) {
  if (!space.stageToTarget.isInvertible())
    return std::nullopt;
  // The perspective is applied in stage space, so the output's part is taken off here and put back
  // in front of the result.
  Matrix parentToStage = space.stageToTarget.inverted() * parentToTarget;
  PerspectiveMatrix toTarget =
      PerspectiveMatrix::fromAffine(space.stageToTarget) * object.perspectiveToStage(parentToStage);
  // Every corner must have an image in the target; turned() relies on this when it dereferences
  // the same corners unchecked.
  for (Point corner : cornersOf(object.bounds(&object))) {
    if (!toTarget.apply(corner))
      return std::nullopt;
  }
  return toTarget;
}

Rect DrawnBounds::turned(const DisplayObject& object, const Matrix& parentToTarget,
                         const Space& space) {
  auto toTarget = turnedToTarget(object, parentToTarget, space);
  Rect local = object.bounds(&object);
  if (!toTarget || local.isEmpty())
    return {};
  auto corners = cornersOf(local);
  Point first = *toTarget->apply(corners[0]);
  double left = first.x, top = first.y, right = first.x, bottom = first.y;
  for (Point corner : corners) {
    Point p = *toTarget->apply(corner);
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  // The local bounds are clipped to the mask already; the warp smooths a pixel further out.
  return withFilters(object, grown({left, top, right - left, bottom - top}, 2), space);
}

Matrix DrawnBounds::maskToObject(const DisplayObject& object, const DisplayObject& mask) {
  // Includes the object itself, so a mask inside the object meets it there and needs only its own
  // matrices up to that point.
  std::vector<const DisplayObject*> objectChain;
  for (const DisplayObject* o = &object; o; o = o->parent())
    objectChain.push_back(o);
  // Up from the mask to the first object the two share (or to the mask's top).
  Matrix maskToShared;
  const DisplayObject* shared = nullptr;
  for (const DisplayObject* m = &mask; m; m = m->parent()) {
    if (std::find(objectChain.begin(), objectChain.end(), m) != objectChain.end()) {
      shared = m;
      break;
    }
    // Each parent's matrix goes on the left, as it applies after those below it.
    maskToShared = m->matrix() * maskToShared;
  }
  Matrix objectToShared;
  for (const DisplayObject* o = &object; o && o != shared; o = o->parent())
    objectToShared = o->matrix() * objectToShared;
  // With no way back into the object's space, the mask's place in the shared space stands in.
  if (!objectToShared.isInvertible())
    return maskToShared;
  // For siblings moved to x 100 (object) and x 130 (mask), this gives a shift of 30. If the two
  // share no ancestor, both chains run to their tops, which are taken as one space.
  return objectToShared.inverted() * maskToShared;
}

}  // namespace platform
