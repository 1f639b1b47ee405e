#pragma once

#include "course/display/components/animatingmc/InteractiveAnimatingMC.h"
#include "platform/events/Event.h"

namespace tiravo {

// A word of a listen-point-repeat page: once ready it waits transparent; brought in, it fades
// in over 1.5 s and then speaks its sound.
class AnimatingLabel : public platform::Classed<AnimatingLabel, InteractiveAnimatingMC> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Follows the fade to its completion (once, however often called), then fades in.
  void animationInit() override;
  // The inherited reset (transparent again), and the fade is no longer followed.
  void reset() override;
  // Stops following the fade, then the inherited destroy.
  void destroy() override;

 protected:
  // The inherited step, then the fade behaviour, which makes the word transparent at once.
  void initWithComponents() override;

 private:
  void fadedIn(platform::Event& event);
  void stopFollowingFade();
  platform::Listener fadedInListener();
};

}  // namespace tiravo
