#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/Forward.h"
#include "platform/base/Callback.h"
#include "platform/base/Lifetime.h"
#include "platform/runtime/Runtime.h"

namespace platform {

// A sound file decoded into memory in the mixer's format, off the main thread. Its load answers
// in a later turn; each play makes a new channel, which plays on to its end when the sound is
// gone.
class Sound : public Lifetime {
 public:
  // The answer to a load: nothing on success, else a message naming the file and what was
  // wrong (missing, unreadable, not a sound, no samples, past one of the decoder's bounds).
  using LoadDone = Callback<void(const std::optional<std::string>& error)>;

  // Plays through the runtime's mixer, reads through its file reader and decodes on its sound
  // decoding queue.
  explicit Sound(Runtime& runtime = Runtime::current());
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Reads and decodes the file at `address` (an address the file layer resolves below the
  // course root), then answers `done`. A failed load leaves the sound as it was. A sound
  // destroyed before its file arrives never answers.
  void load(std::string_view address, LoadDone done);
  bool isLoaded() const { return data_ != nullptr; }
  // Milliseconds; 0 before the data has arrived.
  double length() const;
  const std::shared_ptr<const SoundData>& data() const { return data_; }

  // Plays from `startMs` at `volume` (0 to 1) on a new channel; null before the data has
  // arrived.
  std::shared_ptr<SoundChannel> play(double startMs = 0, double volume = 1);

 private:
  Mixer& mixer_;
  SoundDecodeQueue& decodes_;
  FileReader& files_;
  std::shared_ptr<const SoundData> data_;
};

}  // namespace platform
