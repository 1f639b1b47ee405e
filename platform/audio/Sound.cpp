#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/files/FileReader.h"

namespace platform {

Sound::Sound(Runtime& runtime) : mixer_(runtime.mixer()), files_(runtime.files()) {}

void Sound::load(std::string_view address, LoadDone done) {
  auto arrived = Callback<void(const FileResult&)>::owned(
      *this, [this, name = std::string(address), done](const FileResult& result) {
        if (!result.ok()) {
          done(result.error());
          return;
        }
        auto decoded = SoundDecoder::decode(result.bytes(), name, mixer_.format());
        if (!decoded.ok()) {
          done(decoded.error);
          return;
        }
        data_ = std::move(decoded.data);
        done(std::nullopt);
      });
  files_.read(address, [arrived](FileResult result) { arrived(result); });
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
