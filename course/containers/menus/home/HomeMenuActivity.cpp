/*
 * Sets frames, then folders, for this menu's buttons and starts their animation last.
 */
#include "course/containers/menus/home/HomeMenuActivity.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& HomeMenuActivity::staticClassInfo() {
  static const platform::ClassInfo info(Library::HOME_MENU_ACTIVITY,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void HomeMenuActivity::setButtonPaths() {
  // After the units' 1 to 13, the fourteenth button gets frame 6 and the fifteenth frame 7.
  numberHomeButtons(buttons, 6);
  leadToFolders(buttons, menuNames("HOME_ACTIVITY_MENU_PATHS"));
  startButtonsAnimation();
}

}  // namespace tiravo
