#pragma once

#include <string>

namespace toolkit {

// Told of what happens to the video layer's video, by the type text of a VidEvent.
class IVideoObserver {
 public:
  virtual ~IVideoObserver() = default;

  virtual void notifyForVidEvent(const std::string& event) = 0;
};

}  // namespace toolkit
