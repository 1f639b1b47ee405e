#pragma once

#include "platform/display/Classed.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

// The filled part of the seek bar's track. It has no behaviour: the progress control finds it
// by its class and sets its width.
class AudioPlayerProgressBar : public platform::Classed<AudioPlayerProgressBar, toolkit::CoreMC> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
