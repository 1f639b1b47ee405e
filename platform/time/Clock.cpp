/*
 * Moves the stepped clock forward and reads the real one as fractional milliseconds since it was
 * constructed.
 */
#include "platform/time/Clock.h"

#include <cassert>

namespace platform {

void VirtualClock::advanceTo(double ms) {
  assert(ms >= now_ && "virtual time never runs backwards");
  now_ = ms;
}

double SystemClock::nowMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
      .count();
}

}  // namespace platform
