#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/ControllerWithPH.h"
#include "vellin/display/components/buttons/ClickButton.h"

namespace vellin {

// A click button whose look is made of the child clips its placeholder hands over. The
// children keep their pointer input, and a click on one of them is the button's click.
class ButtonWithContent
    : public platform::Classed<ButtonWithContent, ClickButton<ControllerWithPH>> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace vellin
