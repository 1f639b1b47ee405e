/*
 * Supplies only the class description, built on the first call and shared afterwards, with
 * CoreButton as the base class.
 */
#include "course/display/audioplayer/AudioPlayerStopButton.h"

namespace tiravo {

const platform::ClassInfo& AudioPlayerStopButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.audioplayer.AudioPlayerStopButton",
                                        &toolkit::CoreButton::staticClassInfo());
  return info;
}

}  // namespace tiravo
