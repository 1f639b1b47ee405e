#pragma once

#include <cstdint>

#include "toolkit/enum/Enum.h"

namespace tiravo {

// Where the maze player faces as it walks; the value is also the frame of the player that shows
// it.
class Direction final : public toolkit::Enum {
 public:
  static const Direction DOWN;
  static const Direction LEFT;
  static const Direction RIGHT;
  static const Direction UP;

  explicit Direction(std::int32_t value) : Enum(value, instantiationBlocker) {}

 private:
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
