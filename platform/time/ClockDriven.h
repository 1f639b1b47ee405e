#pragma once

#include <optional>

namespace platform {

// Something that works on the clock between frames (the sound output's clock, a video's
// decoding): the event loop brings it to the current time on every turn and wakes for it.
class ClockDriven {
 public:
  virtual ~ClockDriven() = default;
  // Catches up to `nowMs`; answers it owes go to the task queue for a later turn.
  virtual void advanceTo(double nowMs) = 0;
  // When it next needs a turn, or nothing while idle.
  virtual std::optional<double> nextWakeMs() const = 0;
};

}  // namespace platform
