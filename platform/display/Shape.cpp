/*
 * Answers bounds and hit tests from the shape's own Graphics; a new instance starts with a
 * default-constructed drawing, not a copy of this one's.
 */
#include "platform/display/Shape.h"

#include "platform/display/Factory.h"

namespace platform {

const ClassInfo& Shape::staticClassInfo() {
  static const ClassInfo info("platform.Shape", &DisplayObject::staticClassInfo());
  return info;
}

std::shared_ptr<DisplayObject> Shape::newInstance() const {
  return Factory::make<Shape>();
}

Rect Shape::contentBounds(const Matrix& toSpace) const {
  return toSpace.applyToRect(graphics_.bounds());
}

bool Shape::hitsOwnContent(Point local) const {
  return graphics_.hitTest(local);
}

}  // namespace platform
