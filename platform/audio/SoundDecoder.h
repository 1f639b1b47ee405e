#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/SoundData.h"
#include "platform/base/Result.h"

namespace platform {

// Decodes sound files (mp3, wav, ogg: whatever the system's libsndfile reads) into samples in
// the mixer's format, converting rate and layout. A sound file may be a song or a piece of
// music, but within bounds that keep a hostile or broken file from taking the program's time
// and memory: the bounds are checked on what the header says before decoding, and again on
// what the samples turn out to be, for a header that lies.
class SoundDecoder {
 public:
  static constexpr std::int64_t kMaxFileBytes = std::int64_t{32} * 1024 * 1024;
  static constexpr int kMaxMinutes = 15;
  static constexpr int kMinChannels = 1;
  static constexpr int kMaxChannels = 8;
  static constexpr int kMinRate = 8000;
  static constexpr int kMaxRate = 192000;

  // `name` is the file's address, for the message of a failure, which also says what was
  // wrong: bytes that are not a sound libsndfile reads, a sound with no samples in it, or one
  // past a bound (naming the bound).
  static Result<std::shared_ptr<const SoundData>> decode(std::span<const std::uint8_t> bytes,
                                                         std::string_view name,
                                                         const AudioFormat& format);
};

}  // namespace platform
