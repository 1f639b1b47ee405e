/*
 * Grows the owner where it stands and moves it only on the way out: from y 300 a distance of 200
 * gives to_ 100.
 */
#include "toolkit/display/behaviours/animation/AnimationRise.h"

namespace toolkit {

AnimationRise::AnimationRise(platform::DisplayObject& owner, double duration, double distance,
                             platform::Ease ease)
    : Animation(&owner, duration, ease ? std::move(ease) : platform::Easing::elasticOut(0.1, 0.4)),
      to_(owner.y() - distance),
      from_(owner.y()) {
  reset();
}

void AnimationRise::reset() {
  Animation::reset();
  if (auto* owner = _owner.get()) {
    owner->setY(from_);
    owner->setAlpha(0);
    owner->setScaleX(0);
    owner->setScaleY(0);
  }
}

// Leaves y alone, so after animateOut() the owner reappears at to_ unless reset() comes first.
void AnimationRise::animateIn() {
  tweenOwner({{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}, _ease);
}

void AnimationRise::animateOut() {
  tweenOwner({{"y", to_}, {"alpha", 0}}, _ease);
}

}  // namespace toolkit
