#pragma once

#include "course/display/components/animatingmc/InteractiveAnimatingMC.h"

namespace tiravo {

// A letter-writing animation: the first tap draws the letter once (frame 2 to the last frame)
// and every tap speaks its sound. A drawn letter stays drawn, also when another animation takes
// over, until the page is refreshed.
class AnimatingTrace : public platform::Classed<AnimatingTrace, InteractiveAnimatingMC> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Plays as an animating clip does the first time only; afterwards does nothing at all.
  void playAnimation(bool loop = false) override;
  // Shows, stopped, frame 2 while undrawn and the last frame once drawn; the sound plays on.
  void stopAnimation() override;
  // The inherited refresh, then the letter counts as undrawn again.
  void refresh() override;

 private:
  bool hasAnimatedOnce_ = false;
};

}  // namespace tiravo
