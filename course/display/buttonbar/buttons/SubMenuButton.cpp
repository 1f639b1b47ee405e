/*
 * Switches the button off at the end of its stage setup if an application property says so;
 * otherwise it behaves as a plain CoreButton.
 */
#include "course/display/buttonbar/buttons/SubMenuButton.h"

#include "vellin/utils/AppPropsManager.h"

namespace tiravo {

const platform::ClassInfo& SubMenuButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.buttonbar.buttons.SubMenuButton",
                                        &toolkit::CoreButton::staticClassInfo());
  return info;
}

void SubMenuButton::initWithStage() {
  // The base step comes first because it leaves the button active, which would undo an earlier
  // deactivate.
  CoreButton::initWithStage();
  const auto disabled = vellin::AppPropsManager::getProp("BUTTONBAR_SUBMENU_DISABLED");
  // Only a boolean true disables; a value of another type, even the text "true", leaves the button
  // active.
  if (disabled.isBool() && disabled.asBool())
    deactivate();
}

}  // namespace tiravo
