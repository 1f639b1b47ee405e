#pragma once

#include "platform/display/Classed.h"
#include "toolkit/display/components/buttons/CoreButton.h"

namespace tiravo {

// The audio player's play/pause toggle: down while the page audio plays, up while it is paused or
// stopped.
class AudioPlayerPlayButton : public platform::Classed<AudioPlayerPlayButton, toolkit::CoreButton> {
 public:
  // Makes the button a toggle.
  AudioPlayerPlayButton();

  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
