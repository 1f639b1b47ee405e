/*
 * Limits an inherited clip animation to one run between refreshes, using a single flag that also
 * decides the frame it rests on.
 */
#include "course/containers/activities/tracing/AnimatingTrace.h"

#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& AnimatingTrace::staticClassInfo() {
  static const platform::ClassInfo info(Library::ANIMATING_TRACE,
                                        &InteractiveAnimatingMC::staticClassInfo());
  return info;
}

void AnimatingTrace::playAnimation(bool loop) {
  if (hasAnimatedOnce_ || !mc)
    return;
  hasAnimatedOnce_ = true;
  InteractiveAnimatingMC::playAnimation(loop);
}

void AnimatingTrace::stopAnimation() {
  if (!mc)
    return;
  _isAnimating = false;
  // The flag is set when drawing starts, so stopping halfway jumps to the finished letter.
  mc->gotoAndStop(hasAnimatedOnce_ ? _numFrames : START_FRAME);
}

void AnimatingTrace::refresh() {
  InteractiveAnimatingMC::refresh();
  hasAnimatedOnce_ = false;
}

}  // namespace tiravo
