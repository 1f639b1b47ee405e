#pragma once

#include "course/enum/ButtonIconTypes.h"
#include "platform/display/Classed.h"
#include "toolkit/display/core/CoreMC.h"

namespace vellin {

// The icon clip of an icon button: one icon per frame, in the order of the icon types' values.
class ButtonIcon : public platform::Classed<ButtonIcon, toolkit::CoreMC> {
 public:
  // Shows the first icon, stopped there.
  ButtonIcon();

  static const platform::ClassInfo& staticClassInfo();

  // Shows the icon of the type, stopped there.
  void setType(const tiravo::ButtonIconTypes& type);
};

}  // namespace vellin
