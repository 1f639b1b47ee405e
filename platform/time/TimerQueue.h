#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/base/Callback.h"
#include "platform/base/ErrorSink.h"
#include "platform/time/Clock.h"

namespace platform {

using TimerId = std::uint64_t;

// One-shot timers and repeating intervals on the millisecond clock. Every timer that falls due
// fires, however many fall between two frames; a wait of 0 ms fires on a later turn, never
// inside the call that set it.
class TimerQueue {
 public:
  TimerQueue(const Clock& clock, ErrorSink errors) : clock_(clock), errors_(std::move(errors)) {}

  TimerId setTimeout(double delayMs, Callback<void()> callback);
  // The first tick comes one period after the start, then one every period.
  TimerId setInterval(double periodMs, Callback<void()> callback);
  // Safe at any time, also from inside the timer's own callback. Unknown ids are ignored.
  void cancel(TimerId id);
  void cancelAll() { timers_.clear(); }

  bool isPending(TimerId id) const { return timers_.count(id) != 0; }
  std::optional<double> nextDueMs() const;

  // Fires, in order of due time (ties in order of creation), every timer due at or before the
  // clock's time that existed when the call began. Returns how many fired.
  int runDue();

 private:
  struct Timer {
    double dueMs;
    double periodMs;  // 0 for a one-shot
    Callback<void()> callback;
  };

  TimerId add(double delayMs, double periodMs, Callback<void()> callback);

  const Clock& clock_;
  ErrorSink errors_;
  std::map<TimerId, Timer> timers_;
  TimerId nextId_ = 1;
};

}  // namespace platform
