/*
 * Puts the base button into toggle mode, so its up or down state can stand for the mute, and
 * describes the class.
 */
#include "course/display/audioplayer/AudioPlayerVolumeButton.h"

namespace tiravo {

AudioPlayerVolumeButton::AudioPlayerVolumeButton() {
  _isToggle = true;
}

const platform::ClassInfo& AudioPlayerVolumeButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.audioplayer.AudioPlayerVolumeButton",
                                        &toolkit::CoreButton::staticClassInfo());
  return info;
}

}  // namespace tiravo
