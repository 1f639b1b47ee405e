/*
 * Builds the button's class record on first use, with SimpleButton as the parent although
 * NavigationTarget stands between them in C++.
 */
#include "vellin/containers/menus/buttons/NavigationButton.h"

namespace vellin {

const platform::ClassInfo& NavigationButton::staticClassInfo() {
  static const platform::ClassInfo info(
      "vellin.containers.menus.buttons.NavigationButton", &SimpleButton::staticClassInfo(),
      {"vellin.interfaces.INavigationButton", "toolkit.display.behaviours.interfaces.IAnimatable"});
  return info;
}

}  // namespace vellin
