#pragma once

#include "platform/events/Event.h"

namespace platform {

// A notice of a touch gesture, sent by its recogniser; the gesture's values (a zoom's centre
// and scale step, a pan's offset) are read from the recogniser while the notice runs.
class GestureEvent : public Event {
 public:
  static constexpr const char* GESTURE_BEGIN = "gestureBegin";
  static constexpr const char* GESTURE_CHANGE = "gestureChange";
  static constexpr const char* GESTURE_END = "gestureEnd";

  using Event::Event;
};

}  // namespace platform
