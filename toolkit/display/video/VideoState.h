#pragma once

#include "toolkit/enum/Enum.h"

namespace toolkit {

// What a video surface was last asked to do with its video.
class VideoState final : public Enum {
 public:
  static const VideoState STOPPED;
  static const VideoState PLAYING;
  static const VideoState PAUSED;
  // The stream was closed to make way for another video.
  static const VideoState RESET;

  explicit VideoState(std::int32_t value) : Enum(value, instantiationBlocker) {}

 private:
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace toolkit
