// Feeds arbitrary bytes to the sound decoder, as a sound file the course asks for. Nothing may
// crash, leak, trip a sanitizer or run past the decoder's bounds; faults are values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/audio/SoundDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::AudioFormat format;
  auto decoded = platform::SoundDecoder::decode(std::span(data, size), "fuzz.mp3", format);
  if (!decoded)
    return 0;
  // What comes out is a sound the mixer can play, within the length a sound may have.
  const auto& sound = **decoded;
  const std::int64_t maxFrames =
      std::int64_t{platform::SoundDecoder::kMaxMinutes} * 60 * format.rate + format.rate;
  if (!(sound.format == format) || sound.frames() <= 0 || sound.frames() > maxFrames ||
      sound.samples.size() % static_cast<std::size_t>(format.channels) != 0)
    std::abort();
  return 0;
}
