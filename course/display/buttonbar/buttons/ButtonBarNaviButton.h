#pragma once

#include "platform/display/Classed.h"
#include "toolkit/display/components/buttons/CoreButton.h"

namespace tiravo {

// A section button of the bar's sub-menu: a plain drawn button whose click the bar hears.
class ButtonBarNaviButton : public platform::Classed<ButtonBarNaviButton, toolkit::CoreButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
