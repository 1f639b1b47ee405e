/*
 * Puts the base button into toggle mode and describes the class, under its full dotted name, as
 * derived from CoreButton.
 */
#include "course/display/audioplayer/AudioPlayerPlayButton.h"

namespace tiravo {

AudioPlayerPlayButton::AudioPlayerPlayButton() {
  _isToggle = true;
}

const platform::ClassInfo& AudioPlayerPlayButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.audioplayer.AudioPlayerPlayButton",
                                        &toolkit::CoreButton::staticClassInfo());
  return info;
}

}  // namespace tiravo
