#pragma once

#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/display/Classed.h"
#include "platform/display/Clip.h"
#include "platform/time/TimerQueue.h"
#include "toolkit/display/behaviours/interfaces/IAnimatable.h"
#include "toolkit/display/behaviours/interfaces/IAnimationBehaviour.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// A component that drives one timeline animation: its first child clip. Idle, the animation
// stands stopped on START_FRAME; it plays once (stopping on its last frame) or in a loop, is
// paused and continued, runs callbacks on chosen frames, and starting it stops every other
// registered animation unless the manager allows several at once. The component itself comes
// into view and leaves it through its animation behaviour.
//
// Frames are shown by their number counted from 1; frame callbacks are addressed by an index
// counted from 0 (index i belongs to frame i + 1), one callback per index. Operations that need
// the animation do nothing before the component is ready or after it is destroyed.
class AnimatingMC : public platform::Classed<AnimatingMC, vellin::ControllerWithPH>,
                    public toolkit::IAnimatable {
 public:
  // The idle frame, and the frame from which playAnimation plays.
  static constexpr int START_FRAME = 2;

  // Installs an AnimationNone behaviour.
  AnimatingMC();
  // Leaves the registry, also when freed without destroy.
  ~AnimatingMC() override;

  static const platform::ClassInfo& staticClassInfo();

  // Stops the other animations (see AnimatingMCManager), then plays from START_FRAME; unless
  // `loop`, pauses on the last frame. A pause installed earlier stays until reset.
  virtual void playAnimation(bool loop = false);
  // Shows START_FRAME stopped. Frame callbacks stay.
  virtual void stopAnimation();
  // Stops on the frame where the animation is.
  virtual void pauseAnimation();
  // As playAnimation, but plays on from the current frame.
  virtual void continueAnimation(bool loop = false);
  // Plays `clip` (default: the animation) and every clip nested in it, deepest first, each
  // child after everything below it and the given clip last.
  virtual void playAllMovieClips(platform::Clip* clip = nullptr);
  // Installs pauseAnimation as the callback of the frame index.
  virtual void stopWhenAtFrame(int frameIndex);
  // stopAnimation after `ms` milliseconds, unless reset or destroy comes first.
  virtual void stopAfter(int ms);
  // Replaces the callback of the frame index; an empty callback removes it.
  virtual void addCallbackOnFrame(platform::Callback<void()> callback, int frameIndex);
  virtual void removeCallbacksOnFrame(int frameIndex);
  // Cancels the pending delayed actions, removes every frame callback, shows START_FRAME
  // stopped and resets the behaviour (a fade, scale or drop hides the component again).
  virtual void reset();
  void destroy() override;
  // The base refresh, then reset.
  void refresh() override;

  // The animation's frame count, read when the component became ready (0 before).
  int numFrames() const { return _numFrames; }
  bool isAnimating() const { return _isAnimating; }
  // Replaces the behaviour through which the component comes into view and leaves it.
  void setAnimationBehaviour(std::shared_ptr<toolkit::IAnimationBehaviour> behaviour);

  void animationInit() override;
  void animationTerminate() override;

 protected:
  // Takes the first child clip as the animation, shows START_FRAME stopped, reads the frame
  // count and registers with the manager. A subclass placed by no placeholder calls it itself.
  void initWithComponents() override;
  // Removes the callback of every frame index.
  virtual void clearFrameScripts();
  // Starts a one-shot timer that joins the pending delayed actions.
  void startDelayedAction(int ms, platform::Callback<void()> action);
  // Cancels every pending delayed action.
  void cancelDelayedActions();

  std::shared_ptr<platform::Clip> mc;
  std::shared_ptr<toolkit::IAnimationBehaviour> animation;
  // The pending delayed actions (ids of timers that may have fired already).
  std::vector<platform::TimerId> timeoutID;
  int _numFrames = 0;
  bool _isAnimating = false;

 private:
  void takeOverAndPlay(bool loop);
};

}  // namespace tiravo
