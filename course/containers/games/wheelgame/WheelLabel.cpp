/*
 * Shows a picture as a frame of its clip, and changes scale and opacity together to leave the
 * wheel and come back. The wheel drives it: setPicture() and reset() at a deal, playAnimation() at
 * a find and setIsMatched() 1.5 s later.
 */
#include "course/containers/games/wheelgame/WheelLabel.h"

#include "platform/runtime/Runtime.h"

namespace tiravo {

namespace {

constexpr double kShrinkAndGrowSeconds = 0.6;

}  // namespace

WheelLabel::WheelLabel() : successAnim(getFirstChildOfType<GamesAnimation>()) {
  gotoAndStop(1);
  if (successAnim)
    successAnim->setType(&SuccessAnimationType::BALLOONS);
}

const platform::ClassInfo& WheelLabel::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.wheelgame.WheelLabel",
                                        &vellin::SimpleButton::staticClassInfo());
  return info;
}

void WheelLabel::initWithStage() {
  SimpleButton::initWithStage();
  cacheAsBmpMatrix();
}

void WheelLabel::setPicture(const WheelPicture& picture) {
  _picture = &picture;
  gotoAndStop(picture.value);
}

void WheelLabel::playAnimation() {
  if (successAnim)
    successAnim->startAnimation();
}

// The flag changes as the shrinking begins, not when it ends. Passing false only clears the flag;
// reset() is what grows the label back.
void WheelLabel::setIsMatched(bool matched) {
  _isMatched = matched;
  if (matched)
    tweenTo(0);
}

void WheelLabel::reset() {
  _isMatched = false;
  tweenTo(1);
}

void WheelLabel::tweenTo(double scaleAndAlpha) {
  platform::Runtime::current().tweens().to(
      weak_from_this(), kShrinkAndGrowSeconds,
      {{"scaleX", scaleAndAlpha}, {"scaleY", scaleAndAlpha}, {"alpha", scaleAndAlpha}});
}

void WheelLabel::destroy() {
  successAnim.reset();
  SimpleButton::destroy();
}

}  // namespace tiravo
