#pragma once

#include "vellin/interfaces/IButtonBar.h"
#include "vellin/interfaces/IExternalSWF.h"

namespace vellin {

// The page audio of movies that list a track per page (their "audio" prop).
class PageAudio {
 public:
  PageAudio() = delete;

  // For a movie with a track list, the entry of its current page: a file name becomes the
  // audio player's source and switches the bar's audio-player button on; no entry switches
  // the button off and closes the player. A movie without a list changes nothing.
  static void follow(const IExternalSWF& movie, IButtonBar& bar);
};

}  // namespace vellin
