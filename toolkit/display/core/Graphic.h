#pragma once

#include "platform/display/Geometry.h"
#include "toolkit/display/core/CoreMC.h"

namespace toolkit {

// A base clip that is placed and sized by a rectangle.
class Graphic : public platform::Classed<Graphic, CoreMC> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Moves the clip to the rectangle's corner and scales it to the rectangle's size.
  void setBounds(const platform::Rect& rect);
};

}  // namespace toolkit
