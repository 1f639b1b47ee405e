#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/SoundData.h"

namespace platform {

// `frames` frames with every sample at `value`: sums and volumes read straight off the mix.
inline std::shared_ptr<const SoundData> constantSound(const AudioFormat& format,
                                                      std::int64_t frames, std::int16_t value) {
  auto sound = std::make_shared<SoundData>();
  sound->format = format;
  sound->samples.assign(static_cast<std::size_t>(frames * format.channels), value);
  return sound;
}

}  // namespace platform
