/*
 * Leads the buttons to numbered folders and labels them from a props list, then starts their
 * animation.
 */
#include "course/containers/menus/dictionary/DictionaryMenu.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& DictionaryMenu::staticClassInfo() {
  static const platform::ClassInfo info(Library::DICTIONARY_MENU,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void DictionaryMenu::setButtonPaths() {
  leadToNumberedFolders(buttons, "Letter ");
  // The count covers every button, so the list needs a text for each.
  labelButtons(buttons, menuNames("DICTIONARY_LETTERS"), buttons.size());
  startButtonsAnimation();
}

}  // namespace tiravo
