/*
 * Plays the box once and leaves it standing near its end with the nested clips running. The stand
 * comes from a frame callback added at initialisation.
 */
#include "course/containers/activities/song/MusicBox.h"

#include <memory>

#include "course/library/Library.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"

namespace tiravo {

const platform::ClassInfo& MusicBox::staticClassInfo() {
  static const platform::ClassInfo info(Library::MUSICBOX, &AnimatingMC::staticClassInfo());
  return info;
}

void MusicBox::initWithComponents() {
  AnimatingMC::initWithComponents();
  setAnimationBehaviour(std::make_shared<toolkit::AnimationFade>(*this, kFadeSeconds));
  // Callback indexes count from 0 and gotoAndStop from 1: with 100 frames, index 99 is frame 100,
  // and the callback steps back to frame 99.
  addCallbackOnFrame(platform::Callback<void()>::bind(this, &MusicBox::stopButPlayNotes),
                     _numFrames - 1);
}

void MusicBox::stopButPlayNotes() {
  // Only the box's own timeline stops: the notes nested in it play on.
  if (mc)
    mc->gotoAndStop(_numFrames - 1);
}

void MusicBox::pauseAnimation() {
  AnimatingMC::pauseAnimation();
  platform::Clip::stopAll(*this);
}

void MusicBox::continueAnimation(bool loop) {
  if (!mc)
    return;
  playAllMovieClips();
  if (mc->currentFrame() < _numFrames)
    AnimatingMC::continueAnimation(loop);
  else
    _isAnimating = true;
}

// The inherited reset is not called: the frame callbacks are added once, at initialisation, and
// nothing here would add them again.
void MusicBox::reset() {
  if (!mc)
    return;
  cancelDelayedActions();
  mc->gotoAndStop(START_FRAME);
  _isAnimating = false;
}

}  // namespace tiravo
