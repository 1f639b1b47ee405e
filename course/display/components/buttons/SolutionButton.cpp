/*
 * Sets two inherited fields during construction, the toggle flag and the tick icon, and leaves all
 * other behaviour to ButtonWithIcon.
 */
#include "course/display/components/buttons/SolutionButton.h"

#include "course/enum/ButtonIconTypes.h"

namespace tiravo {

SolutionButton::SolutionButton() {
  _isToggle = true;
  iconType = &ButtonIconTypes::TICK;
}

const platform::ClassInfo& SolutionButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.components.buttons.SolutionButton",
                                        &vellin::ButtonWithIcon::staticClassInfo());
  return info;
}

}  // namespace tiravo
