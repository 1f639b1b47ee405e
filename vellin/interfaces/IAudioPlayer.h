#pragma once

#include <cstdint>
#include <string>

#include "toolkit/interfaces/ICoreMC.h"

namespace vellin {

// The one player of page audio, as the sound manager and the components see it. The course's
// player reports "startedPlaying", "paused" and "stoppedPlaying".
class IAudioPlayer : public virtual toolkit::ICoreMC {
 public:
  virtual void playAudio() = 0;
  virtual void pauseAudio() = 0;
  // Stops the sound and resets the player's controls.
  virtual void stopAudio() = 0;
  // The name of the shown movie's own sound that the player plays.
  virtual void setSource(const std::string& value) = 0;
  // Milliseconds into the sound.
  virtual std::int32_t progress() const = 0;
};

}  // namespace vellin
