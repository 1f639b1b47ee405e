/*
 * A fading button that puts a frame around the content it shows.
 */
#include "course/containers/menus/unit/UnitNaviButton.h"

#include <memory>

#include "course/containers/menus/MenuSetup.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"

namespace tiravo {

const platform::ClassInfo& UnitNaviButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.menus.unit.UnitNaviButton",
                                        &vellin::NaviButtonWithContent::staticClassInfo());
  return info;
}

void UnitNaviButton::initWithComponents() {
  // The border is measured from the lowest child and left out on an empty clip, so the inherited
  // step has to come first.
  NaviButtonWithContent::initWithComponents();
  addBorderOverLowestChild(*this);
}

void UnitNaviButton::setAnimation() {
  animation = std::make_shared<toolkit::AnimationFade>(*this, 0.8);
}

}  // namespace tiravo
