/*
 * Tweens the owner's alpha and nothing else, passing an empty ease each time; reset() stops a
 * running fade before it hides the owner.
 */
#include "toolkit/display/behaviours/animation/AnimationFade.h"

namespace toolkit {

AnimationFade::AnimationFade(platform::DisplayObject& owner, double duration)
    : Animation(&owner, duration, {}) {
  reset();
}

void AnimationFade::reset() {
  Animation::reset();
  if (auto* owner = _owner.get())
    owner->setAlpha(0);
}

void AnimationFade::animateIn() {
  tweenOwner({{"alpha", 1}}, {});
}

void AnimationFade::animateOut() {
  tweenOwner({{"alpha", 0}}, {});
}

}  // namespace toolkit
