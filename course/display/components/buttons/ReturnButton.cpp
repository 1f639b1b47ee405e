/*
 * Points the inherited icon field at the shared return icon type during construction; all other
 * behaviour comes from ButtonWithIcon.
 */
#include "course/display/components/buttons/ReturnButton.h"

#include "course/enum/ButtonIconTypes.h"

namespace tiravo {

ReturnButton::ReturnButton() {
  iconType = &ButtonIconTypes::RETURN;
}

const platform::ClassInfo& ReturnButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.components.buttons.ReturnButton",
                                        &vellin::ButtonWithIcon::staticClassInfo());
  return info;
}

}  // namespace tiravo
