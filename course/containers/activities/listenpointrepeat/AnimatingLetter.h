#pragma once

#include "course/display/components/animatingmc/InteractiveAnimatingMC.h"

namespace tiravo {

// A letter of a listen-point-repeat page: once ready it waits hidden, 100 points above its
// place, and drops into place over 2 s while fading in when brought in.
class AnimatingLetter : public platform::Classed<AnimatingLetter, InteractiveAnimatingMC> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  // The inherited step, then the drop behaviour, which hides the letter at once.
  void initWithComponents() override;
};

}  // namespace tiravo
