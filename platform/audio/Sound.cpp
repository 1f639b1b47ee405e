/*
 * Loads a sound in two asynchronous steps, a file read and then a decode, and plays the result
 * through the mixer. Both callbacks are owned by the sound, and a failure in either step goes
 * straight to `done`. Only a successful decode sets `data_`, which length and play test for.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundDecodeQueue.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/files/FileReader.h"

namespace platform {

Sound::Sound(Runtime& runtime)
    : mixer_(runtime.mixer()), decodes_(runtime.soundDecodes()), files_(runtime.files()) {}

void Sound::load(std::string_view address, LoadDone done) {
  auto decoded = Callback<void(const SoundDecodeQueue::Decoded&)>::owned(
      *this, [this, done](const SoundDecodeQueue::Decoded& sound) {
        if (!sound) {
          done(sound.error());
          return;
        }
        // A second load replaces the data here; voices already playing share the old samples and
        // keep them alive.
        data_ = *sound;
        done(std::nullopt);
      });
  // The address is copied, as the caller's view may be gone when the file arrives.
  auto arrived = Callback<void(FileResult&)>::owned(
      *this, [this, name = std::string(address), done, decoded](FileResult& result) {
        if (!result.ok()) {
          done(result.error());
          return;
        }
        decodes_.decode(result.takeBytes(), name, decoded);
      });
  files_.read(
      address, [arrived](FileResult result) { arrived(result); },
      static_cast<std::uintmax_t>(SoundDecoder::kMaxFileBytes));
}

double Sound::length() const {
  return data_ ? data_->lengthMs() : 0;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, double volume) {
  if (!data_)
    return nullptr;
  return mixer_.play(data_, startMs, volume);
}

}  // namespace platform
