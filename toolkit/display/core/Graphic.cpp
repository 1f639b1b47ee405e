/*
 * Places and sizes a clip by passing a rectangle's corner and then its size to the platform's
 * setters.
 */
#include "toolkit/display/core/Graphic.h"

namespace toolkit {

const platform::ClassInfo& Graphic::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.core.Graphic", &CoreMC::staticClassInfo());
  return info;
}

void Graphic::setBounds(const platform::Rect& rect) {
  setX(rect.x);
  setY(rect.y);
  setWidth(rect.width);
  setHeight(rect.height);
}

}  // namespace toolkit
