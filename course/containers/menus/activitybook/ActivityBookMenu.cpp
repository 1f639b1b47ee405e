/*
 * Gives the buttons their target folders from a list in the application props, and only then
 * starts their animation.
 */
#include "course/containers/menus/activitybook/ActivityBookMenu.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& ActivityBookMenu::staticClassInfo() {
  static const platform::ClassInfo info(Library::ACTIVITY_BOOK_MENU,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void ActivityBookMenu::setButtonPaths() {
  // Names and buttons meet by position, so reordering the list moves the targets.
  leadToFolders(buttons, menuNames("ACTIVITY_MENU_PATHS"));
  startButtonsAnimation();
}

}  // namespace tiravo
