#pragma once

#include "toolkit/enum/Enum.h"

namespace tiravo {

// The kinds of success celebration; each value is also the frame of the success animation
// that holds that celebration.
class SuccessAnimationType final : public toolkit::Enum {
 public:
  static const SuccessAnimationType STARS;
  static const SuccessAnimationType STARS_ALTER;
  static const SuccessAnimationType MUSHROOMS;
  static const SuccessAnimationType FLOWERS;
  static const SuccessAnimationType BALLOONS;

  explicit SuccessAnimationType(std::int32_t value) : Enum(value, instantiationBlocker) {}

 private:
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
