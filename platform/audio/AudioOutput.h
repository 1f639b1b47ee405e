#pragma once

#include <cstdint>

#include "platform/time/ClockDriven.h"

namespace platform {

// Where the mixer's samples go: the audio device or the silent output. The event loop brings
// it to the time of each turn, when it hands the mixer's finished channels their end notices.
class AudioOutput : public ClockDriven {
 public:
  // The timeline frame being heard now, so that positions match what is heard between
  // buffers. Main thread.
  virtual std::int64_t heardFrame() const = 0;
};

}  // namespace platform
