#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// The screen a game shows when the learner has played every round: the library's art, drawn
// from the game's origin, sending "btnClicked" on every tap.
class WellDone : public platform::Classed<WellDone, vellin::SimpleButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
