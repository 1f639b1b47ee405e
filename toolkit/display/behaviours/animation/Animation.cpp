/*
 * Starts and stops the tweens that change a behaviour's owner, through the tween engine of the
 * current runtime. A tween that runs to its end calls animationComplete(), which sends COMPLETE to
 * the listeners; one killed by reset() sends nothing.
 */
#include "toolkit/display/behaviours/animation/Animation.h"

#include "platform/runtime/Runtime.h"

namespace toolkit {

Animation::Animation(platform::DisplayObject* owner, double duration, platform::Ease ease)
    : _owner(owner), _dur(duration), _ease(std::move(ease)) {}

void Animation::reset() {
  if (auto* owner = _owner.get())
    platform::Runtime::current().tweens().killTweensOf(owner);
}

void Animation::animationComplete() {
  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
}

void Animation::tweenOwner(std::vector<std::pair<std::string, double>> values,
                           const platform::Ease& ease) {
  platform::Runtime::current().tweens().to(
      _owner.weak(), _dur, std::move(values),
      {.ease = ease,
       .onComplete = platform::Callback<void()>::bind(this, &Animation::animationComplete)});
}

}  // namespace toolkit
