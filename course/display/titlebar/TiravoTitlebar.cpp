/*
 * Gives the course's title bar its class name and fills in two inherited settings, the mode
 * resolver and the quit screen's class name.
 */
#include "course/display/titlebar/TiravoTitlebar.h"

#include "course/display/screens/TiravoQuitScreen.h"
#include "course/library/Library.h"
#include "course/utils/TitlebarModeResolver.h"

namespace tiravo {

TiravoTitlebar::TiravoTitlebar() {
  modeResolver = std::make_shared<TitlebarModeResolver>();
  // The name comes from the class's own info, so no second copy of the text has to be kept in
  // step.
  quitScreenClass = TiravoQuitScreen::staticClassInfo().fullName();
}

const platform::ClassInfo& TiravoTitlebar::staticClassInfo() {
  // Taking the name from Library::TITLEBAR keeps the catalogue's name and the class's own name the
  // same.
  static const platform::ClassInfo info(Library::TITLEBAR, &vellin::Titlebar::staticClassInfo());
  return info;
}

}  // namespace tiravo
