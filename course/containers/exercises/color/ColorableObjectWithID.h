#pragma once

#include <cstdint>

#include "course/containers/exercises/color/ColorableObject.h"
#include "platform/display/Classed.h"

namespace tiravo {

// An area that takes one colour only, `ID`; it is solved once painted.
class ColorableObjectWithID : public platform::Classed<ColorableObjectWithID, ColorableObject> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  bool isSolved() const override { return isPainted(); }

  // The only colour the area takes; given by its exercise.
  std::uint32_t ID = 0;
};

}  // namespace tiravo
