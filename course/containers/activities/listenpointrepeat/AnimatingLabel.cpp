/*
 * Speaks a word's sound when its fade-in completes. animationInit subscribes to the fade's
 * completion just before starting it, and reset and destroy unsubscribe, so a completion arriving
 * after a reset stays silent.
 */
#include "course/containers/activities/listenpointrepeat/AnimatingLabel.h"

#include "course/library/Library.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"

namespace tiravo {

const platform::ClassInfo& AnimatingLabel::staticClassInfo() {
  static const platform::ClassInfo info(Library::ANIMATING_LABEL,
                                        &InteractiveAnimatingMC::staticClassInfo());
  return info;
}

platform::Listener AnimatingLabel::fadedInListener() {
  return platform::Listener::bind(this, &AnimatingLabel::fadedIn);
}

void AnimatingLabel::initWithComponents() {
  InteractiveAnimatingMC::initWithComponents();
  setAnimationBehaviour(std::make_shared<toolkit::AnimationFade>(*this, 1.5));
}

// Subscribing happens here and not in initWithComponents because reset drops the subscription, and
// the next showing needs it back.
void AnimatingLabel::animationInit() {
  // The dispatcher keeps one registration of the same listener.
  if (animation)
    animation->addEventListener(platform::Event::COMPLETE, fadedInListener());
  InteractiveAnimatingMC::animationInit();
}

void AnimatingLabel::fadedIn(platform::Event&) {
  playSound();
}

// Shared by reset and destroy; the check covers a label whose behaviour was never set.
void AnimatingLabel::stopFollowingFade() {
  if (animation)
    animation->removeEventListener(platform::Event::COMPLETE, fadedInListener());
}

void AnimatingLabel::reset() {
  InteractiveAnimatingMC::reset();
  stopFollowingFade();
}

void AnimatingLabel::destroy() {
  stopFollowingFade();
  InteractiveAnimatingMC::destroy();
}

}  // namespace tiravo
