/*
 * Wraps a child clip as a timeline that idles on START_FRAME and takes turns with other clips
 * through the manager. Until initWithComponents finds the clip, and after destroy lets it go, a
 * null `mc` turns the playback calls into no-ops. Starting asks the manager to stop the other
 * clips, and a run without looping ends through a pause installed as a frame callback. Delayed
 * actions share one list of timer ids, so reset and destroy can cancel them together.
 */
#include "course/display/components/animatingmc/AnimatingMC.h"

#include "course/display/components/animatingmc/AnimatingMCManager.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/behaviours/animation/AnimationNone.h"

namespace tiravo {

AnimatingMC::AnimatingMC() : animation(std::make_shared<toolkit::AnimationNone>()) {}

AnimatingMC::~AnimatingMC() {
  // The manager holds raw pointers, so the clip must leave before its memory goes. After destroy
  // this is a harmless second removal.
  AnimatingMCManager::unregisterMC(*this);
}

const platform::ClassInfo& AnimatingMC::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.components.animatingmc.AnimatingMC",
                                        &vellin::ControllerWithPH::staticClassInfo(),
                                        {"toolkit.display.behaviours.interfaces.IAnimatable"});
  return info;
}

void AnimatingMC::initWithComponents() {
  mc = getFirstChildOfType<platform::Clip>();
  // Without a clip the component stays unregistered and its frame count stays 0.
  if (!mc) {
    log("an animating clip holds no clip to animate");
    return;
  }
  mc->gotoAndStop(START_FRAME);
  _numFrames = mc->numFrames();
  AnimatingMCManager::registerMC(*this);
}

void AnimatingMC::playAnimation(bool loop) {
  if (!mc)
    return;
  AnimatingMCManager::animationTakeOver(*this);
  // Set first: entering the frame may run a pause installed on it.
  _isAnimating = true;
  mc->gotoAndPlay(START_FRAME);
  // Callback indices count from 0: with 40 frames, index 39 pauses the clip on frame 40. The pause
  // replaces whatever callback that index had.
  if (!loop)
    stopWhenAtFrame(_numFrames - 1);
}

void AnimatingMC::continueAnimation(bool loop) {
  if (!mc)
    return;
  AnimatingMCManager::animationTakeOver(*this);
  _isAnimating = true;
  mc->play();
  if (!loop)
    stopWhenAtFrame(_numFrames - 1);
}

void AnimatingMC::stopAnimation() {
  if (!mc)
    return;
  // Pending delayed actions are left running here; only reset and destroy cancel them.
  _isAnimating = false;
  mc->gotoAndStop(START_FRAME);
}

void AnimatingMC::pauseAnimation() {
  if (!mc)
    return;
  mc->stop();
  _isAnimating = false;
}

// Null stands for the component's own clip. Children that are not clips are skipped with whatever
// they contain. This neither asks the manager to stop other clips nor sets `_isAnimating`.
void AnimatingMC::playAllMovieClips(platform::Clip* clip) {
  if (!clip)
    clip = mc.get();
  if (!clip)
    return;
  // A copy: playing changes no children now, but a nested clip's own code might.
  const auto children = clip->children();
  for (const auto& child : children) {
    if (auto* nested = dynamic_cast<platform::Clip*>(child.get()))
      playAllMovieClips(nested);
  }
  clip->play();
}

void AnimatingMC::clearFrameScripts() {
  for (int index = 0; mc && index < _numFrames; ++index)
    mc->setFrameCallback(index, {});
}

void AnimatingMC::stopWhenAtFrame(int frameIndex) {
  addCallbackOnFrame(platform::Callback<void()>::bind(this, &AnimatingMC::pauseAnimation),
                     frameIndex);
}

void AnimatingMC::stopAfter(int ms) {
  // stopAnimation is virtual, so a subclass's override runs when the timer fires.
  startDelayedAction(ms, platform::Callback<void()>::bind(this, &AnimatingMC::stopAnimation));
}

void AnimatingMC::addCallbackOnFrame(platform::Callback<void()> callback, int frameIndex) {
  if (mc)
    mc->setFrameCallback(frameIndex, std::move(callback));
}

void AnimatingMC::removeCallbacksOnFrame(int frameIndex) {
  addCallbackOnFrame({}, frameIndex);
}

void AnimatingMC::startDelayedAction(int ms, platform::Callback<void()> action) {
  auto& timers = platform::Runtime::current().timers();
  // Drops the ids of timers that have fired so the list does not grow with each call: if 3 and 4
  // have fired and 5 is pending, only 5 stays before the new id is added.
  std::erase_if(timeoutID, [&timers](platform::TimerId id) { return !timers.isPending(id); });
  timeoutID.push_back(timers.setTimeout(ms, std::move(action)));
}

void AnimatingMC::cancelDelayedActions() {
  auto& timers = platform::Runtime::current().timers();
  for (auto id : timeoutID)
    timers.cancel(id);
  timeoutID.clear();
}

void AnimatingMC::reset() {
  if (!mc)
    return;
  cancelDelayedActions();
  // Callbacks go before the jump to START_FRAME, since entering that frame could otherwise run one
  // installed on it.
  clearFrameScripts();
  mc->gotoAndStop(START_FRAME);
  _isAnimating = false;
  if (animation)
    animation->reset();
}

void AnimatingMC::destroy() {
  // Must precede clearing `mc`, because the loop that removes the callbacks needs the clip. The
  // callbacks and timers are bound to this object and must not outlive it.
  clearFrameScripts();
  cancelDelayedActions();
  mc = nullptr;
  animation = nullptr;
  _isAnimating = false;
  AnimatingMCManager::unregisterMC(*this);
  ControllerWithPH::destroy();
}

void AnimatingMC::refresh() {
  ControllerWithPH::refresh();
  reset();
}

void AnimatingMC::setAnimationBehaviour(std::shared_ptr<toolkit::IAnimationBehaviour> behaviour) {
  // The old behaviour is released without a reset. Null is accepted, and entering and leaving view
  // then do nothing.
  animation = std::move(behaviour);
}

void AnimatingMC::animationInit() {
  if (animation)
    animation->animateIn();
}

void AnimatingMC::animationTerminate() {
  if (animation)
    animation->animateOut();
}

}  // namespace tiravo
