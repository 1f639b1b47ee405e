/*
 * Adds the index as text to the frame-per-index button, and scales in where that one fades.
 */
#include "course/containers/menus/home/HomeUnitButton.h"

#include <memory>
#include <string>

#include "course/containers/menus/MenuSetup.h"
#include "toolkit/display/behaviours/animation/AnimationScale.h"

namespace tiravo {

const platform::ClassInfo& HomeUnitButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.menus.home.HomeUnitButton",
                                        &HomeNaviButton::staticClassInfo());
  return info;
}

void HomeUnitButton::setAnimation() {
  animation = std::make_shared<toolkit::AnimationScale>(*this);
}

void HomeUnitButton::setIndex(int value) {
  // The frame changes first, so the number is written on the drawing that stays; index 7 gives
  // frame 7 and the text "7".
  HomeNaviButton::setIndex(value);
  showInFirstTextField(*this, std::to_string(value));
}

}  // namespace tiravo
