#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Classed.h"
#include "platform/display/Geometry.h"
#include "platform/events/Event.h"
#include "platform/events/Listening.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/audio/SoundObject.h"
#include "vellin/interfaces/IAudioPlayer.h"
#include "vellin/interfaces/IRefreshObserver.h"

namespace tiravo {

class AudioPlayerPlayButton;
class AudioPlayerProgressControl;
class AudioPlayerStopButton;
class AudioPlayerVolumeControl;

// The one player of the shown page's narration: a play/pause toggle, a stop button, a seek bar
// and a volume control. It is the sound manager's audio player and is restarted by the refresh
// button. It reports "startedPlaying", "paused" and "stoppedPlaying"; being a base clip it
// keeps one listener per event type, so only the first component that follows a type hears it.
// Activating slides it up into view; deactivating stops the audio and slides it down and out.
class TiravoAudioPlayer : public platform::Classed<TiravoAudioPlayer, toolkit::CoreMC>,
                          public vellin::IAudioPlayer,
                          public vellin::IRefreshObserver {
 public:
  // The place inside the button bar while shown; hidden, it stands 20 points lower.
  static constexpr platform::Point DEF_POS{605, -65};
  static constexpr double kHiddenOffset = 20;
  // Where the seek bar sits when a touch screen leaves no room for the volume control.
  static constexpr double kTouchProgressY = 39;

  // Finds its parts, becomes the sound manager's audio player and a refresh observer, and
  // stands hidden and transparent below its shown place.
  TiravoAudioPlayer();

  static const platform::ClassInfo& staticClassInfo();

  void activate() override;
  // Stops the audio first, then lets go of the controls and slides out.
  void deactivate() override;

  // Without a source, nothing. A sound whose file has not arrived yet does not start: the play
  // button goes back up and nothing is reported.
  void playAudio() override;
  void pauseAudio() override;
  // Stops the page sound (the next play starts from 0), resets the controls and reports
  // "stoppedPlaying", also when nothing played.
  void stopAudio() override;
  // Stops, then loads the movie's own sound of that name without playing it.
  void setSource(const std::string& value) override;
  std::int32_t progress() const override;
  void refresh() override { stopAudio(); }

  const std::shared_ptr<AudioPlayerPlayButton>& playButton() const { return playButton_; }
  const std::shared_ptr<AudioPlayerStopButton>& stopButton() const { return stopButton_; }
  const std::shared_ptr<AudioPlayerProgressControl>& progressControl() const {
    return progressControl_;
  }
  const std::shared_ptr<AudioPlayerVolumeControl>& volumeControl() const { return volumeControl_; }

 private:
  void buttonInteraction(platform::Event& event);
  void progressUpdated(platform::Event& event);
  void volumeUpdated(platform::Event& event);
  void checkProgress(platform::Event& event);
  void followFrames(platform::Listening follow);
  // Follows the controls' events, or stops following them.
  void listenToControls(platform::Listening listen);
  void setVisibility(bool show);
  void report(const char* type);

  std::shared_ptr<AudioPlayerPlayButton> playButton_;
  std::shared_ptr<AudioPlayerStopButton> stopButton_;
  std::shared_ptr<AudioPlayerProgressControl> progressControl_;
  std::shared_ptr<AudioPlayerVolumeControl> volumeControl_;
  std::shared_ptr<vellin::SoundObject> sound_;
  std::string _source;
};

}  // namespace tiravo
