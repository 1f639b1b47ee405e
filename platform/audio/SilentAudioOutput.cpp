/*
 * Converts the clock's time to a frame on the mixer's timeline and mixes up to it, into a buffer
 * that is never played. Frame zero is the clock's reading at construction, and the output stays
 * attached to the mixer for its whole life. Each turn mixes first and only then collects the
 * channels that ended.
 */
#include "platform/audio/SilentAudioOutput.h"

#include <algorithm>

#include "platform/audio/Mixer.h"

namespace platform {

namespace {
constexpr int kChunkFrames = 4096;
}

SilentAudioOutput::SilentAudioOutput(Mixer& mixer, const Clock& clock)
    : mixer_(mixer),
      clock_(clock),
      originMs_(clock.nowMs()),
      discarded_(static_cast<std::size_t>(kChunkFrames * mixer.format().channels)) {
  mixer_.attach(*this);
}

SilentAudioOutput::~SilentAudioOutput() {
  mixer_.detach(*this);
}

std::int64_t SilentAudioOutput::frameAt(double nowMs) const {
  return mixer_.format().framesForMs(nowMs - originMs_);
}

std::int64_t SilentAudioOutput::heardFrame() const {
  return frameAt(clock_.nowMs());
}

void SilentAudioOutput::advanceTo(double nowMs) {
  const std::int64_t target = frameAt(nowMs);
  // At least one mix, even of nothing, so a channel started at its end ends now.
  do {
    // A target 10,000 frames ahead takes mixes of 4,096, 4,096 and 1,808; one already reached
    // gives a count of 0.
    const auto count =
        static_cast<int>(std::clamp<std::int64_t>(target - mixer_.mixedFrames(), 0, kChunkFrames));
    mixer_.mix(discarded_.data(), count);
  } while (mixer_.mixedFrames() < target);
  mixer_.collectEnded();
}

std::optional<double> SilentAudioOutput::nextWakeMs() const {
  auto end = mixer_.nextEndFrame();
  if (!end)
    return std::nullopt;
  return originMs_ + mixer_.format().msForFrames(*end);
}

}  // namespace platform
