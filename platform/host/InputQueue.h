#pragma once

#include <deque>
#include <variant>

#include "platform/display/Forward.h"
#include "platform/display/Geometry.h"

namespace platform {

// Pointer and touch input waiting for the next turn of the event loop. The window host fills
// it from the system's events; tests fill it directly. Both go through the same delivery.
class InputQueue {
 public:
  struct PointerDown {
    Point at;
  };
  struct PointerMove {
    Point at;
  };
  struct PointerUp {
    Point at;
  };
  struct TouchBegin {
    int id;
    Point at;
  };
  struct TouchMove {
    int id;
    Point at;
  };
  struct TouchEnd {
    int id;
    Point at;
  };
  using Input = std::variant<PointerDown, PointerMove, PointerUp, TouchBegin, TouchMove, TouchEnd>;

  void push(Input input) { inputs_.push_back(input); }
  bool empty() const { return inputs_.empty(); }

  // Hands every waiting input to the stage's pointer input, in order of arrival.
  void deliver(PointerInput& pointer);

 private:
  std::deque<Input> inputs_;
};

}  // namespace platform
