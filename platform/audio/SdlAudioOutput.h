#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Forward.h"

namespace platform {

// The audio device, fed from the mixer in SDL's audio callback, on the device's own thread.
// The device plays the mixer's format (SDL converts when the hardware differs) in buffers of
// at most 1,024 frames, so what is heard trails what is mixed by little.
class SdlAudioOutput final : public AudioOutput {
 public:
  static constexpr int kMaxBufferFrames = 1024;

  // Opens the system's default device and starts playing; null, with the reason in `error`,
  // when there is no device. The mixer must outlive the output.
  static std::unique_ptr<SdlAudioOutput> open(Mixer& mixer, std::string& error);
  // Closes the device, waiting for a callback under way to end.
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int bufferFrames() const { return bufferFrames_; }

  // Between callbacks, the buffer mixed last is taken to play out at the device's pace.
  std::int64_t heardFrame() const override;
  void advanceTo(double nowMs) override;
  // While channels play, once a buffer, to pass on their end notices.
  std::optional<double> nextWakeMs() const override;

 private:
  explicit SdlAudioOutput(Mixer& mixer);

  static void SDLCALL fill(void* self, Uint8* stream, int length);

  using SteadyTime = std::chrono::steady_clock::time_point;

  Mixer& mixer_;
  SDL_AudioDeviceID device_ = 0;
  int bufferFrames_ = 0;
  int frameBytes_ = 0;
  double lastTurnMs_ = 0;

  // Written by the callback: the timeline frame its last buffer started at, its length and
  // when it was mixed.
  mutable std::mutex timingMutex_;
  std::int64_t lastBufferStart_ = 0;
  int lastBufferFrames_ = 0;
  std::optional<SteadyTime> lastBufferTime_;
};

}  // namespace platform
