/*
 * A button that fades in and whose index doubles as its frame number.
 */
#include "course/containers/menus/home/HomeNaviButton.h"

#include <memory>

#include "toolkit/display/behaviours/animation/AnimationFade.h"

namespace tiravo {

const platform::ClassInfo& HomeNaviButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.menus.home.HomeNaviButton",
                                        &vellin::NavigationButton::staticClassInfo());
  return info;
}

void HomeNaviButton::setAnimation() {
  animation = std::make_shared<toolkit::AnimationFade>(*this, 0.8);
}

// The value goes to the timeline unchanged, so it has to be a frame number counted from 1, not a
// position from 0.
void HomeNaviButton::setIndex(int value) {
  _index = value;
  gotoAndStop(value);
}

}  // namespace tiravo
