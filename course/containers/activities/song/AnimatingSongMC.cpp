/*
 * Keeps the theme's nested clips in step with its own timeline: a pause stops the whole tree after
 * the base pause, and continuing restarts the nested clips before the base resumes. The fade is
 * separate, started and ended by Song.
 */
#include "course/containers/activities/song/AnimatingSongMC.h"

#include <memory>

#include "course/library/Library.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"

namespace tiravo {

const platform::ClassInfo& AnimatingSongMC::staticClassInfo() {
  static const platform::ClassInfo info(Library::ANIMATING_SONG_MC,
                                        &AnimatingMC::staticClassInfo());
  return info;
}

void AnimatingSongMC::initWithComponents() {
  AnimatingMC::initWithComponents();
  setAnimationBehaviour(std::make_shared<toolkit::AnimationFade>(*this, kFadeSeconds));
}

void AnimatingSongMC::pauseAnimation() {
  AnimatingMC::pauseAnimation();
  platform::Clip::stopAll(*this);
}

void AnimatingSongMC::continueAnimation(bool) {
  playAllMovieClips();
  AnimatingMC::continueAnimation(true);
}

}  // namespace tiravo
