/*
 * Ties a round's picture to the label's frame and passes the celebration on to a child animation,
 * doing nothing if that child wasn't found.
 */
#include "course/containers/games/froglakegame/LakeLabel.h"

namespace tiravo {

LakeLabel::LakeLabel() : successAnim(getFirstChildOfType<GamesAnimation>()) {
  stop();
  setVisible(false);
}

const platform::ClassInfo& LakeLabel::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.froglakegame.LakeLabel",
                                        &ComponentWithPH::staticClassInfo());
  return info;
}

void LakeLabel::setPicture(const LakePicture& picture) {
  // Keeps the address only, so the picture must outlive its use here.
  _picture = &picture;
  gotoAndStop(picture.value);
  setVisible(true);
}

void LakeLabel::playAnimation() {
  if (successAnim)
    successAnim->startAnimation();
}

void LakeLabel::destroy() {
  successAnim.reset();
  ComponentWithPH::destroy();
}

}  // namespace tiravo
