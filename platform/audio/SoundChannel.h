#pragma once

#include <memory>

#include "platform/audio/Forward.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

// One play of a sound. Its end notice, Event::SOUND_COMPLETE, comes in a turn of its own and
// only when it plays to its end; a stop is silent. It plays on whether anyone holds it or not,
// and its position stays readable, frozen, once it has stopped or ended.
class SoundChannel : public EventDispatcher {
 public:
  // Only the mixer makes channels.
  class Key {
    friend class Mixer;
    Key() = default;
  };
  SoundChannel(Mixer& mixer, std::shared_ptr<Voice> voice, double volume, Key);

  // Milliseconds into the sound, as heard.
  double position() const;
  bool isPlaying() const { return mixer_ != nullptr; }
  double volume() const { return volume_; }
  // Clamped to 0..1; heard from the next samples mixed.
  void setVolume(double volume);
  // Stops at once, without an end notice; stopping again does nothing.
  void stop();

 private:
  friend class Mixer;

  // The mixer lets go of the channel: it has stopped or ended at `positionMs`.
  void finish(double positionMs);

  Mixer* mixer_;
  std::shared_ptr<Voice> voice_;
  double volume_;
  double finalPositionMs_ = 0;
};

}  // namespace platform
