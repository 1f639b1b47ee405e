/*
 * Hands the bar's requests to show or hide a button to an animation object that this class holds
 * but does not create. The pointer starts out null, so a concrete button must set it before
 * ButtonBar first switches the button.
 */
#include "vellin/display/buttonbar/buttons/ButtonBarButton.h"

#include <cassert>

namespace vellin {

const platform::ClassInfo& ButtonBarButton::staticClassInfo() {
  static const platform::ClassInfo info(
      "vellin.display.buttonbar.buttons.ButtonBarButton", &toolkit::CoreButton::staticClassInfo(),
      {"vellin.interfaces.IButtonBarButton", "toolkit.display.behaviours.interfaces.IAnimatable"});
  return info;
}

void ButtonBarButton::animationInit() {
  assert(animation && "a bar button's constructor sets its animation");
  animation->animateIn();
}

void ButtonBarButton::animationTerminate() {
  assert(animation && "a bar button's constructor sets its animation");
  animation->animateOut();
}

}  // namespace vellin
