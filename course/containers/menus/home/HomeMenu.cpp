/*
 * Sets the home buttons' frames and folders, then starts their animation.
 */
#include "course/containers/menus/home/HomeMenu.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"
#include "vellin/consts/CommonProps.h"

namespace tiravo {

const platform::ClassInfo& HomeMenu::staticClassInfo() {
  static const platform::ClassInfo info(Library::HOME_MENU,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void HomeMenu::setButtonPaths() {
  // The sections count from 1 again: the fourteenth button gets frame 1 and the fifteenth frame 2.
  numberHomeButtons(buttons, 1);
  leadToFolders(buttons, menuNames(vellin::CommonProps::HOME_MENU_PATHS));
  startButtonsAnimation();
}

}  // namespace tiravo
