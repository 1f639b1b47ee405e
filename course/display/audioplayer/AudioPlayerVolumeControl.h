#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "toolkit/display/core/CoreMC.h"

namespace tiravo {

class AudioPlayerVolumeButton;
class AudioPlayerVolumeIndicator;

// The volume in five steps and a mute toggle. Its steps are its indicator children in display
// order, the first being step 1; a click on step k turns steps 1 to k on and the others off.
// Every change of step is reported with "volumeUpdated".
class AudioPlayerVolumeControl
    : public platform::Classed<AudioPlayerVolumeControl, toolkit::CoreMC> {
 public:
  static constexpr std::int32_t MAX_VOLUME = 5;

  // Finds the mute button and the steps, and starts at full volume, not muted.
  AudioPlayerVolumeControl();

  static const platform::ClassInfo& staticClassInfo();

  // Activates every step and the mute button, and follows them.
  void activate() override;
  void deactivate() override;

  // Step 0 (silent) to 5. A step above 0 also lifts the mute.
  void setVolume(std::int32_t step);
  // The step as a volume: 0, 0.2, 0.4, 0.6, 0.8 or 1.
  double volume() const { return static_cast<double>(_volume) / MAX_VOLUME; }

  const std::shared_ptr<AudioPlayerVolumeButton>& volumeButton() const { return volumeButton_; }
  const std::vector<std::shared_ptr<AudioPlayerVolumeIndicator>>& indicators() const {
    return indicators_;
  }

 private:
  void indicatorSelected(platform::Event& event);
  void toggleMute(platform::Event& event);
  // Activates the steps and the mute button and follows them, or the reverse.
  void setPartsActive(bool active);

  std::shared_ptr<AudioPlayerVolumeButton> volumeButton_;
  std::vector<std::shared_ptr<AudioPlayerVolumeIndicator>> indicators_;
  std::int32_t volumeBeforeMute_ = MAX_VOLUME;
  std::int32_t _volume = 0;
};

}  // namespace tiravo
