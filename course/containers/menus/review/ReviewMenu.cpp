/*
 * Leads each button to a numbered review folder, then starts the buttons' animation.
 */
#include "course/containers/menus/review/ReviewMenu.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& ReviewMenu::staticClassInfo() {
  static const platform::ClassInfo info(Library::REVIEW_MENU,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void ReviewMenu::setButtonPaths() {
  // The trailing space is part of the folder name: button 0 gets "Review 1".
  leadToNumberedFolders(buttons, "Review ");
  startButtonsAnimation();
}

}  // namespace tiravo
