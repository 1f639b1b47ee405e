/*
 * Forwards the screen's entrance and exit to the animation behaviour, the one object that knows
 * how the screen moves.
 */
#include "vellin/display/screens/Screen.h"

#include <cassert>

namespace vellin {

const platform::ClassInfo& Screen::staticClassInfo() {
  static const platform::ClassInfo info(
      "vellin.display.screens.Screen", &toolkit::CoreMC::staticClassInfo(),
      {"vellin.interfaces.ILibraryComponent", "toolkit.display.behaviours.interfaces.IAnimatable"},
      /*isAbstract=*/true);
  return info;
}

void Screen::animationInit() {
  // Checked at use because this base is constructed before the subclass constructor that fills the
  // field.
  assert(animation && "a screen's constructor sets its animation");
  animation->animateIn();
}

void Screen::animationTerminate() {
  assert(animation && "a screen's constructor sets its animation");
  animation->animateOut();
}

}  // namespace vellin
