/*
 * Scales the owner between nothing and the size it had at construction, both axes in one tween.
 */
#include "toolkit/display/behaviours/animation/AnimationScale.h"

namespace toolkit {

AnimationScale::AnimationScale(platform::DisplayObject& owner, double duration, platform::Ease ease)
    : Animation(&owner, duration, ease ? std::move(ease) : platform::Easing::backOut(1.70158)),
      initialScale_{owner.scaleX(), owner.scaleY()} {
  // Must follow the reading of initialScale_, which would otherwise be 0 and leave animateIn()
  // nothing to grow to.
  reset();
}

void AnimationScale::reset() {
  Animation::reset();
  if (auto* owner = _owner.get()) {
    owner->setScaleX(0);
    owner->setScaleY(0);
  }
}

void AnimationScale::animateIn() {
  tweenOwner({{"scaleX", initialScale_.x}, {"scaleY", initialScale_.y}}, _ease);
}

void AnimationScale::animateOut() {
  tweenOwner({{"scaleX", 0}, {"scaleY", 0}}, {});
}

}  // namespace toolkit
