#pragma once

#include "toolkit/enum/Enum.h"

namespace tiravo {

// What the frog of the frog lake is doing; each value is also the frame of the frog that shows
// it.
class FrogState final : public toolkit::Enum {
 public:
  static const FrogState DEFAULT;
  // It has snapped at nothing.
  static const FrogState WRONG;
  // It has caught a fly.
  static const FrogState CORRECT;

  explicit FrogState(std::int32_t value) : Enum(value, instantiationBlocker) {}

 private:
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace tiravo
