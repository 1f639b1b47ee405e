/*
 * Combines ClickButton's behaviour with ComponentWithPH and closes the children to pointer input,
 * so the button itself receives the clicks.
 */
#include "vellin/display/components/buttons/SimpleButton.h"

namespace vellin {

SimpleButton::SimpleButton() {
  setChildrenInputEnabled(false);
}

const platform::ClassInfo& SimpleButton::staticClassInfo() {
  static const platform::ClassInfo info("vellin.display.components.buttons.SimpleButton",
                                        &ComponentWithPH::staticClassInfo());
  return info;
}

}  // namespace vellin
