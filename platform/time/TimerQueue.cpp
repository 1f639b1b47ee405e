#include "platform/time/TimerQueue.h"

#include <algorithm>

namespace platform {

namespace {
// An interval shorter than this would spin the loop; no course timer comes near it.
constexpr double kShortestPeriodMs = 1.0;
}  // namespace

TimerId TimerQueue::add(double delayMs, double periodMs, Callback<void()> callback) {
  TimerId id = nextId_++;
  timers_.emplace(id,
                  Timer{clock_.nowMs() + std::max(0.0, delayMs), periodMs, std::move(callback)});
  return id;
}

TimerId TimerQueue::setTimeout(double delayMs, Callback<void()> callback) {
  return add(delayMs, 0, std::move(callback));
}

TimerId TimerQueue::setInterval(double periodMs, Callback<void()> callback) {
  double period = std::max(kShortestPeriodMs, periodMs);
  return add(period, period, std::move(callback));
}

void TimerQueue::cancel(TimerId id) {
  timers_.erase(id);
}

std::optional<double> TimerQueue::nextDueMs() const {
  std::optional<double> next;
  for (const auto& [id, timer] : timers_) {
    if (!next || timer.dueMs < *next)
      next = timer.dueMs;
  }
  return next;
}

int TimerQueue::runDue() {
  const double now = clock_.nowMs();
  const TimerId newest = nextId_;
  int fired = 0;
  for (;;) {
    // The earliest due timer among those that existed when this pass began.
    auto earliest = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end() && it->first < newest; ++it) {
      if (it->second.dueMs <= now &&
          (earliest == timers_.end() || it->second.dueMs < earliest->second.dueMs)) {
        earliest = it;
      }
    }
    if (earliest == timers_.end())
      return fired;

    TimerId id = earliest->first;
    Callback<void()> callback = earliest->second.callback;
    if (earliest->second.periodMs > 0) {
      earliest->second.dueMs += earliest->second.periodMs;
    } else {
      timers_.erase(earliest);
    }
    if (!callback.alive()) {
      timers_.erase(id);  // its owner is gone: nothing will ever run it
      continue;
    }
    runGuarded(errors_, callback);
    ++fired;
  }
}

}  // namespace platform
