/*
 * Leads the buttons to numbered lesson folders, then starts their animation.
 */
#include "course/containers/menus/unit/UnitMenu.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& UnitMenu::staticClassInfo() {
  static const platform::ClassInfo info(Library::UNIT_MENU,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void UnitMenu::setButtonPaths() {
  // A button added at the end takes the next folder: a fifth leads to "Lesson 5".
  leadToNumberedFolders(buttons, "Lesson ");
  startButtonsAnimation();
}

}  // namespace tiravo
