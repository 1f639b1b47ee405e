/*
 * Shows one picture as a frame of the label's clip and tracks whether it has been matched.
 */
#include "course/containers/games/mazegame/MazeLabel.h"

namespace tiravo {

namespace {

constexpr double kMatchedAlpha = 0.6;

}  // namespace

MazeLabel::MazeLabel() : successAnim(getFirstChildOfType<GamesAnimation>()) {
  setVisible(false);
  stop();
  if (successAnim)
    successAnim->setType(&SuccessAnimationType::FLOWERS);
}

const platform::ClassInfo& MazeLabel::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.mazegame.MazeLabel",
                                        &SimpleButton::staticClassInfo());
  return info;
}

// Keeps the picture's address, so the picture must outlive its use here; MazeGame matches taps by
// comparing that address.
void MazeLabel::setPicture(const MazePicture& picture) {
  _picture = &picture;
  gotoAndStop(picture.value);
  setVisible(true);
}

void MazeLabel::setIsMatched(bool matched) {
  _isMatched = matched;
  setAlpha(matched ? kMatchedAlpha : 1);
}

void MazeLabel::playAnimation() {
  if (successAnim)
    successAnim->startAnimation();
}

// The picture and the visibility stay as they are; only the flag and the fading go back.
void MazeLabel::reset() {
  setIsMatched(false);
}

void MazeLabel::destroy() {
  successAnim.reset();
  SimpleButton::destroy();
}

}  // namespace tiravo
