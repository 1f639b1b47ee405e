/*
 * Moves the owner between two heights read once: for an owner at y 300 and an offset of -100,
 * from_ is 200 and to_ is 300.
 */
#include "toolkit/display/behaviours/animation/AnimationDrop.h"

namespace toolkit {

AnimationDrop::AnimationDrop(platform::DisplayObject& owner, double duration, double offset,
                             platform::Ease ease)
    : Animation(&owner, duration, ease ? std::move(ease) : platform::Easing::bounceOut()),
      from_(owner.y() + offset),
      to_(owner.y()) {
  // Comes after both heights are read, since it moves the owner.
  reset();
}

void AnimationDrop::reset() {
  Animation::reset();
  if (auto* owner = _owner.get()) {
    owner->setY(from_);
    owner->setAlpha(0);
  }
}

void AnimationDrop::animateIn() {
  tweenOwner({{"y", to_}, {"alpha", 1}}, _ease);
}

void AnimationDrop::animateOut() {
  tweenOwner({{"y", from_}, {"alpha", 0}}, _ease);
}

}  // namespace toolkit
