/*
 * Leads the buttons to story folders numbered by position and starts their animation.
 */
#include "course/containers/menus/storytime/StorytimeMenu.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& StorytimeMenu::staticClassInfo() {
  static const platform::ClassInfo info(Library::STORYTIME_MENU,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void StorytimeMenu::setButtonPaths() {
  // The number follows the button's place: the third button gets "Storytime 3".
  leadToNumberedFolders(buttons, "Storytime ");
  startButtonsAnimation();
}

}  // namespace tiravo
