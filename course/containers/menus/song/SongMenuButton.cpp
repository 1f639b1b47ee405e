/*
 * A scale-in button that uses its target's name as its label, so it needs no separate label
 * property.
 */
#include "course/containers/menus/song/SongMenuButton.h"

#include <memory>

#include "course/containers/menus/MenuSetup.h"
#include "toolkit/display/behaviours/animation/AnimationScale.h"

namespace tiravo {

const platform::ClassInfo& SongMenuButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.menus.song.SongMenuButton",
                                        &vellin::NavigationButton::staticClassInfo());
  return info;
}

void SongMenuButton::setAnimation() {
  animation = std::make_shared<toolkit::AnimationScale>(*this);
}

void SongMenuButton::setPathToNavigate(const std::string& name, bool relative) {
  // Text and target come from this one call, so a new target also rewrites the text.
  showInFirstTextField(*this, name);
  NavigationButton::setPathToNavigate(name, relative);
}

}  // namespace tiravo
