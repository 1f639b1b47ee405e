#pragma once

#include "toolkit/enum/Enum.h"

namespace toolkit {

// The state of a frame-based button; its value is the number of the frame that shows it.
class ButtonState final : public Enum {
 public:
  static const ButtonState UP;
  static const ButtonState DOWN;
  static const ButtonState DISABLED;

  explicit ButtonState(std::int32_t value) : Enum(value, instantiationBlocker) {}

 private:
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace toolkit
