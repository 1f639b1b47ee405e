#pragma once

#include "course/display/components/animatingmc/AnimatingMC.h"
#include "platform/display/Classed.h"

namespace tiravo {

// The song page's theme animation: it loops while the song plays, fades in over 2 s and
// starts invisible. The song resets it; its own refresh does nothing.
class AnimatingSongMC : public platform::Classed<AnimatingSongMC, AnimatingMC> {
 public:
  static constexpr double kFadeSeconds = 2;

  static const platform::ClassInfo& staticClassInfo();

  // The base pause, then every clip nested in it stops too.
  void pauseAnimation() override;
  // Plays every nested clip, then continues the animation in a loop whatever `loop` says.
  void continueAnimation(bool loop = false) override;
  void refresh() override {}

 protected:
  // The base step, then the fade.
  void initWithComponents() override;
};

}  // namespace tiravo
