#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/SoundData.h"

namespace platform {

// The outcome of decoding: the samples, or a message naming the file and what was wrong.
struct DecodedSound {
  std::shared_ptr<const SoundData> data;
  std::string error;

  bool ok() const { return data != nullptr; }
};

// Decodes sound files (mp3, wav, ogg: whatever the system's libsndfile reads) into samples in
// the mixer's format, converting rate and layout.
class SoundDecoder {
 public:
  // `name` is the file's address, for the message of a failure: bytes that are not a sound
  // libsndfile reads, or a sound with no samples in it.
  static DecodedSound decode(std::span<const std::uint8_t> bytes, std::string_view name,
                             const AudioFormat& format);
};

}  // namespace platform
