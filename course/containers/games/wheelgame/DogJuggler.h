#pragma once

#include "course/display/components/animatingmc/AnimatingMC.h"
#include "platform/display/Classed.h"

namespace tiravo {

// The dog that juggles beside the wheel while a round is open. Its animation is part of its
// own drawing, so it is ready as soon as it is made.
class DogJuggler : public platform::Classed<DogJuggler, AnimatingMC> {
 public:
  DogJuggler();

  static const platform::ClassInfo& staticClassInfo();

  // Plays the animation, then every clip nested in it (the juggled balls spin).
  void playAnimation(bool loop = false) override;
};

}  // namespace tiravo
