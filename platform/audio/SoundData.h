#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace platform {

// Decoded sound in the mixer's format. Never changed once made, so channels on the audio
// thread and the main thread share it without locks.
struct SoundData {
  AudioFormat format;
  std::vector<std::int16_t> samples;

  std::int64_t frames() const {
    return static_cast<std::int64_t>(samples.size()) / format.channels;
  }
  double lengthMs() const { return format.msForFrames(frames()); }
};

}  // namespace platform
