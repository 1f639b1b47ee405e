#pragma once

#include "platform/events/Event.h"

namespace toolkit {

// What a button sends when it is used; carries no data.
class ButtonEvent : public platform::Event {
 public:
  // A toggle button was released; read its state to learn whether it is now on.
  static constexpr const char* PRESSED = "btnPressed";
  // A plain button was released.
  static constexpr const char* CLICKED = "btnClicked";
  // A second click within 0.2 s of the first, on items that tell double clicks apart.
  static constexpr const char* DOUBLE_CLICKED = "btnDClicked";

  using Event::Event;
};

}  // namespace toolkit
