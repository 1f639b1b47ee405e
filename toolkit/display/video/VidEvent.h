#pragma once

#include "platform/events/Event.h"

namespace toolkit {

// What the video layer reports; its observers receive the type text only.
class VidEvent : public platform::Event {
 public:
  // The surface has set itself up (heard only by the manager).
  static constexpr const char* INITIALIZED = "initialized";
  // A video was loaded and its surface put on the stage.
  static constexpr const char* ACTIVATED = "activated";
  // The video was taken away.
  static constexpr const char* DEACTIVATED = "deactivated";
  // A click inside the viewport, while interaction is on.
  static constexpr const char* INTERACTION = "interaction";
  // The video played to its end.
  static constexpr const char* FINISHED = "finished";

  using Event::Event;
};

}  // namespace toolkit
