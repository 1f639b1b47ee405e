/*
 * Gives the quit button a type of its own, by which Titlebar finds it among its children.
 */
#include "vellin/display/titlebar/QuitButton.h"

namespace vellin {

const platform::ClassInfo& QuitButton::staticClassInfo() {
  static const platform::ClassInfo info("vellin.display.titlebar.QuitButton",
                                        &toolkit::CoreButton::staticClassInfo());
  return info;
}

}  // namespace vellin
