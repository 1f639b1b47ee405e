/*
 * Chains two animations: the completion event of the scale behaviour calls grown, which starts the
 * picture's own animation. grownListener builds the listener anew for adding and for removing, so
 * both must bind the same object and method to match.
 */
#include "course/containers/activities/listenpointrepeat/AnimatingImage.h"

#include "course/library/Library.h"
#include "toolkit/display/behaviours/animation/AnimationScale.h"

namespace tiravo {

const platform::ClassInfo& AnimatingImage::staticClassInfo() {
  static const platform::ClassInfo info(Library::ANIMATING_IMAGE,
                                        &InteractiveAnimatingMC::staticClassInfo());
  return info;
}

platform::Listener AnimatingImage::grownListener() {
  return platform::Listener::bind(this, &AnimatingImage::grown);
}

void AnimatingImage::initWithComponents() {
  InteractiveAnimatingMC::initWithComponents();
  setAnimationBehaviour(std::make_shared<toolkit::AnimationScale>(*this, 1.0));
  animation->addEventListener(platform::Event::COMPLETE, grownListener());
}

void AnimatingImage::grown(platform::Event&) {
  playAnimation();
}

void AnimatingImage::destroy() {
  // No behaviour is set until initWithComponents has run, hence the check.
  if (animation)
    animation->removeEventListener(platform::Event::COMPLETE, grownListener());
  InteractiveAnimatingMC::destroy();
}

}  // namespace tiravo
