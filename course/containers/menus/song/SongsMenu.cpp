/*
 * Uses one props list twice, for the song folders and for the labels.
 */
#include "course/containers/menus/song/SongsMenu.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& SongsMenu::staticClassInfo() {
  static const platform::ClassInfo info(Library::SONGS_MENU,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void SongsMenu::setButtonPaths() {
  const auto names = menuNames("SONG_MENU_PATHS");
  leadToFolders(buttons, names);
  // Twelve buttons give a count of 11; the check for none keeps size() - 1 from wrapping to a huge
  // unsigned number.
  labelButtons(buttons, names, buttons.empty() ? 0 : buttons.size() - 1);
  startButtonsAnimation();
}

}  // namespace tiravo
