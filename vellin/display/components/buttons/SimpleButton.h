#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/ComponentWithPH.h"
#include "vellin/display/components/buttons/ClickButton.h"

namespace vellin {

// A placeholder component clicked as a whole: its children take no pointer input, so every
// click anywhere on it is its own. The base of the menus' navigation buttons, the cards of the
// card game, swatches and the games' letter and picture buttons.
class SimpleButton : public platform::Classed<SimpleButton, ClickButton<ComponentWithPH>> {
 public:
  SimpleButton();

  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace vellin
