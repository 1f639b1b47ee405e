/*
 * Uses the clip's frames as a set of icons: the type's value is the frame number, so a value of 3
 * shows frame 3.
 */
#include "vellin/display/components/buttons/misc/ButtonIcon.h"

namespace vellin {

ButtonIcon::ButtonIcon() {
  gotoAndStop(1);
}

const platform::ClassInfo& ButtonIcon::staticClassInfo() {
  static const platform::ClassInfo info("vellin.display.components.buttons.misc.ButtonIcon",
                                        &toolkit::CoreMC::staticClassInfo());
  return info;
}

void ButtonIcon::setType(const tiravo::ButtonIconTypes& type) {
  gotoAndStop(type.value);
}

}  // namespace vellin
