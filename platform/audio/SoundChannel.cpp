/*
 * While playing, a channel asks the mixer for its position and passes its volume through an atomic
 * in the shared voice; once finished, it answers from its own fields.
 */
#include "platform/audio/SoundChannel.h"

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"

namespace platform {

SoundChannel::SoundChannel(Mixer& mixer, std::shared_ptr<Voice> voice, double volume, Key)
    : mixer_(&mixer), voice_(std::move(voice)), volume_(volume) {}

double SoundChannel::position() const {
  return mixer_ ? mixer_->positionMs(*voice_) : finalPositionMs_;
}

void SoundChannel::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (voice_)
    voice_->volume.store(static_cast<float>(volume_), std::memory_order_relaxed);
}

void SoundChannel::stop() {
  if (mixer_)
    mixer_->stop(*voice_);
}

void SoundChannel::finish(double positionMs) {
  finalPositionMs_ = positionMs;
  // With both pointers cleared, a later stop does nothing.
  mixer_ = nullptr;
  voice_.reset();
}

}  // namespace platform
