/*
 * Supplies only the class description, built on the first call and shared afterwards, with CoreMC
 * as the base class.
 */
#include "course/display/audioplayer/AudioPlayerProgressBar.h"

namespace tiravo {

const platform::ClassInfo& AudioPlayerProgressBar::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.audioplayer.AudioPlayerProgressBar",
                                        &toolkit::CoreMC::staticClassInfo());
  return info;
}

}  // namespace tiravo
