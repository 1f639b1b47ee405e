/*
 * A menu button that scales in and writes the name of its target on itself; the call that sets the
 * target brings the name.
 */
#include "course/containers/menus/activitybook/ActivityMenuButton.h"

#include <memory>

#include "course/containers/menus/MenuSetup.h"
#include "toolkit/display/behaviours/animation/AnimationScale.h"

namespace tiravo {

const platform::ClassInfo& ActivityMenuButton::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.menus.activitybook.ActivityMenuButton",
      &vellin::NavigationButton::staticClassInfo());
  return info;
}

void ActivityMenuButton::setAnimation() {
  animation = std::make_shared<toolkit::AnimationScale>(*this);
}

void ActivityMenuButton::setPathToNavigate(const std::string& name, bool relative) {
  // The text is the name as passed in, before the base class handles it.
  showInFirstTextField(*this, name);
  NavigationButton::setPathToNavigate(name, relative);
}

}  // namespace tiravo
