#pragma once

#include "platform/events/Event.h"

namespace toolkit {

// What the page-audio player and its controls report about playback.
class MediaPlayerEvent : public platform::Event {
 public:
  static constexpr const char* VOLUME_UPDATED = "volumeUpdated";
  static constexpr const char* PROGRESS_UPDATED = "progressUpdated";
  static constexpr const char* STARTED_PLAYING = "startedPlaying";
  static constexpr const char* PAUSED = "paused";
  static constexpr const char* STOPPED_PLAYING = "stoppedPlaying";

  using Event::Event;
};

}  // namespace toolkit
