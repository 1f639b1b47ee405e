#pragma once

#include "platform/time/Clock.h"

namespace platform {

// Whether the main thread takes what a decoding thread has finished so far (the real clock: a
// late picture is skipped, a sound arrives when it is ready) or waits for what it needs (a
// virtual clock: what shows and plays follows it exactly).
enum class DecoderPacing { TakeReady, WaitForDecoder };

inline DecoderPacing pacingFor(const Clock& clock) {
  return dynamic_cast<const VirtualClock*>(&clock) ? DecoderPacing::WaitForDecoder
                                                   : DecoderPacing::TakeReady;
}

}  // namespace platform
