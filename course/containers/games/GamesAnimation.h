#pragma once

#include "course/containers/games/misc/SuccessAnimationType.h"
#include "platform/display/Classed.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

// The short celebration shown when the learner gets something right: one frame per kind of
// celebration (see SuccessAnimationType), each holding the clips that make it up. Started, it
// shows itself with its jingle, plays for 1.5 s and hides again by itself. Hidden when made.
class GamesAnimation : public platform::Classed<GamesAnimation, toolkit::CoreMC> {
 public:
  // The global jingle that goes with the celebration.
  static constexpr const char* SOUND = "successAnimation.mp3";
  // How long a start shows the celebration, in seconds.
  static constexpr double SHOW_SECONDS = 1.5;

  // Hidden, on the stars.
  GamesAnimation();

  static const platform::ClassInfo& staticClassInfo();

  // Shows the type's frame, stopped; no type changes nothing.
  void setType(const SuccessAnimationType* type);
  // Switches to `type` if given, plays the jingle if `withSound` (every other sound but
  // background music stops), shows itself, restarts the frame's clips from their frame 1, and
  // hides again 1.5 s later. A later start does not push an earlier pending stop back.
  virtual void startAnimation(const SuccessAnimationType* type = nullptr, bool withSound = true);
  // Hides itself, stops every clip inside it and stops the jingle.
  virtual void stopAnimation();
  // Stops the jingle and cancels the pending stops, then empties the clip.
  void destroy() override;

 private:
  platform::Callback<void()> stopCall();
};

}  // namespace tiravo
