/*
 * Feeds the mixer's samples to an SDL audio device and estimates which frame is being heard. SDL
 * calls fill on its own thread; each call mixes one buffer and notes its start, length and time
 * under a mutex, and heardFrame works from those notes. The event loop's turns collect the ended
 * channels.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <algorithm>

#include "platform/audio/Mixer.h"

namespace platform {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(Mixer& mixer, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("Cannot start the sound system: ") + SDL_GetError();
    return nullptr;
  }
  // From here on the destructor undoes a failed open: it detaches the mixer and balances
  // SDL_InitSubSystem.
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(mixer));
  SDL_AudioSpec wanted{};
  wanted.freq = mixer.format().rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = static_cast<Uint8>(mixer.format().channels);
  wanted.samples = kMaxBufferFrames;
  wanted.callback = &SdlAudioOutput::fill;
  wanted.userdata = output.get();
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants and calls back with
  // exactly the buffer asked for.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (output->device_ == 0) {
    error = std::string("Cannot open the audio device: ") + SDL_GetError();
    return nullptr;
  }
  // The device opens paused, so both values are set before fill can run and divide by
  // `frameBytes_`.
  output->bufferFrames_ = obtained.samples;
  output->frameBytes_ = static_cast<int>(sizeof(std::int16_t)) * obtained.channels;
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::SdlAudioOutput(Mixer& mixer) : mixer_(mixer) {
  mixer_.attach(*this);
}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing comes first because it ends the callbacks; after it no fill can use the mixer being
  // detached.
  if (device_ != 0)
    SDL_CloseAudioDevice(device_);
  mixer_.detach(*this);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioOutput::fill(void* self, Uint8* stream, int length) {
  auto& output = *static_cast<SdlAudioOutput*>(self);
  const int frames = length / output.frameBytes_;
  // Read before mix, which moves the timeline on to the buffer's end.
  const std::int64_t start = output.mixer_.mixedFrames();
  output.mixer_.mix(reinterpret_cast<std::int16_t*>(stream), frames);
  std::lock_guard lock(output.timingMutex_);
  output.lastBufferStart_ = start;
  output.lastBufferFrames_ = frames;
  output.lastBufferTime_ = std::chrono::steady_clock::now();
}

std::int64_t SdlAudioOutput::heardFrame() const {
  std::lock_guard lock(timingMutex_);
  if (!lastBufferTime_)
    return 0;
  // A buffer of 1,024 frames starting at 2,048 gives about frame 2,489 after 10 ms at 44,100 Hz,
  // then holds at 3,072 until the next buffer.
  const std::chrono::duration<double> since = std::chrono::steady_clock::now() - *lastBufferTime_;
  const auto played = static_cast<std::int64_t>(since.count() * mixer_.format().rate);
  return lastBufferStart_ + std::clamp<std::int64_t>(played, 0, lastBufferFrames_);
}

void SdlAudioOutput::advanceTo(double nowMs) {
  lastTurnMs_ = nowMs;
  mixer_.collectEnded();
}

std::optional<double> SdlAudioOutput::nextWakeMs() const {
  if (mixer_.playingCount() == 0)
    return std::nullopt;
  // Voices are flagged as consumed a buffer at a time, so one look per buffer is enough.
  return lastTurnMs_ + mixer_.format().msForFrames(bufferFrames_);
}

}  // namespace platform
