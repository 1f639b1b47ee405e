#pragma once

#include "platform/display/Classed.h"
#include "toolkit/display/components/buttons/CoreButton.h"

namespace tiravo {

// The audio player's stop button: a plain push button that sends "btnClicked" on release.
class AudioPlayerStopButton : public platform::Classed<AudioPlayerStopButton, toolkit::CoreButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
