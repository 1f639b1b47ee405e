#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// The letter bubbles game's sound button, a fish from the library: while active, every tap
// sends "btnClicked".
class FishAudioButton : public platform::Classed<FishAudioButton, vellin::SimpleButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
