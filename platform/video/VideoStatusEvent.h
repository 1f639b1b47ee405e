#pragma once

#include <string>

#include "platform/events/Event.h"

namespace platform {

// What a video stream reports about its playback. The course listens for Ended.
enum class VideoStatus {
  Started,  // the file opened and playback began
  Paused,
  Resumed,
  SeekDone,  // the picture at the time sought is showing
  Ended,     // playback reached the end of the stream
};

// A video stream's status notice, sent in a turn of its own after what caused it.
class VideoStatusEvent : public Event {
 public:
  static constexpr const char* STATUS = "videoStatus";

  explicit VideoStatusEvent(VideoStatus status) : Event(STATUS), status_(status) {}

  VideoStatus status() const { return status_; }
  std::string toString() const override;

 private:
  VideoStatus status_;
};

}  // namespace platform
