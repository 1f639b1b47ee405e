/*
 * Supplies the one shared class record of this button, which names ButtonWithContent as the parent
 * and passes over the NavigationTarget layer between them.
 */
#include "vellin/containers/menus/buttons/NaviButtonWithContent.h"

namespace vellin {

const platform::ClassInfo& NaviButtonWithContent::staticClassInfo() {
  static const platform::ClassInfo info(
      "vellin.containers.menus.buttons.NaviButtonWithContent",
      &ButtonWithContent::staticClassInfo(),
      {"vellin.interfaces.INavigationButton", "toolkit.display.behaviours.interfaces.IAnimatable"});
  return info;
}

}  // namespace vellin
