#pragma once

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The icon an icon button shows; its value is the icon's frame number in the icon clip.
class ButtonIconTypes final : public toolkit::Enum {
 public:
  static const ButtonIconTypes TICK;
  static const ButtonIconTypes RETURN;

  explicit ButtonIconTypes(std::int32_t value) : Enum(value, instantiationBlocker) {}

 private:
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
