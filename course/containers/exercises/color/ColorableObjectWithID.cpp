/*
 * Builds the class record on the first call, linked to ColorableObject's, and returns the same one
 * afterwards.
 */
#include "course/containers/exercises/color/ColorableObjectWithID.h"

namespace tiravo {

const platform::ClassInfo& ColorableObjectWithID::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.exercises.color.ColorableObjectWithID",
      &ColorableObject::staticClassInfo());
  return info;
}

}  // namespace tiravo
