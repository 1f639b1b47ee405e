/*
 * Numbers the target folders by button and labels the buttons from a props list before their
 * animation starts.
 */
#include "course/containers/menus/letswrite/LetsWriteMenu.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& LetsWriteMenu::staticClassInfo() {
  static const platform::ClassInfo info(Library::LETS_WRITE_MENU,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void LetsWriteMenu::setButtonPaths() {
  // Button 0 leads to "Letter 1", button 4 to "Letter 5".
  leadToNumberedFolders(buttons, "Letter ");
  labelButtons(buttons, menuNames("LETS_WRITE_LETTERS"), buttons.size());
  startButtonsAnimation();
}

}  // namespace tiravo
