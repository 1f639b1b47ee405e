#pragma once

#include "platform/display/Classed.h"
#include "toolkit/display/components/buttons/CoreButton.h"

namespace tiravo {

// The volume control's mute toggle: down while the sound is muted.
class AudioPlayerVolumeButton
    : public platform::Classed<AudioPlayerVolumeButton, toolkit::CoreButton> {
 public:
  // Makes the button a toggle.
  AudioPlayerVolumeButton();

  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
