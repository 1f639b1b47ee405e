/*
 * Runs a two-step timer cycle: tick() sets the wait, tock() makes the call and then schedules
 * tick() again with a zero wait. One id stands for whichever timer is pending, so cancelling it
 * halts the cycle at either step. tickFeedback() works from the time noted after the previous call
 * and changes only the length of the next wait.
 */
#include "toolkit/utils/Ticker.h"

#include "platform/runtime/Runtime.h"

namespace toolkit {

namespace {

platform::TimerQueue& timers() {
  return platform::Runtime::current().timers();
}

}  // namespace

Ticker::Ticker(platform::Callback<void()> callback, double tickTime, std::int32_t ticksToTimeout)
    : tickTime_(tickTime),
      callBack_(std::move(callback)),
      ticksToTimeout_(ticksToTimeout),
      realTick_(static_cast<std::int32_t>(tickTime)) {}

Ticker::~Ticker() {
  // cancelPending() needs a current runtime for its timers, and a ticker may outlive it.
  if (platform::Runtime::hasCurrent())
    cancelPending();
}

std::int32_t Ticker::now() {
  return static_cast<std::int32_t>(platform::Runtime::current().nowMs());
}

void Ticker::cancelPending() {
  if (id_ != 0)
    timers().cancel(id_);
  id_ = 0;
}

void Ticker::start() {
  stopped_ = false;
  ++cycle_;
  cancelPending();
  tick();
}

void Ticker::tick() {
  id_ = 0;
  if (stopped_)
    return;
  id_ = timers().setTimeout(realTick_, platform::Callback<void()>::bind(this, &Ticker::tock));
}

void Ticker::tock() {
  id_ = 0;
  if (stopped_ || callBack_.empty())
    return;
  // A start() made inside the callback raises cycle_ and sets its own timer. Without this copy to
  // compare, tock() would set a second one and lose the id of the first.
  const auto cycle = cycle_;
  callBack_();
  if (callBack_.empty())
    return;  // reset or destroyed from inside the callback: the cycle ends for good
  if (--ticksToTimeout_ == 0) {
    stop();
    return;
  }
  msToFeedback_ = now();
  // The next wait begins on a later turn, unless the callback stopped or restarted the ticker.
  if (cycle == cycle_ && !stopped_)
    id_ = timers().setTimeout(0, platform::Callback<void()>::bind(this, &Ticker::tick));
}

void Ticker::tickFeedback() {
  if (stopped_)
    return;
  const auto lateness = static_cast<std::int32_t>(now() - msToFeedback_ - tickTime_);
  if (lateness > 0) {
    // The cut is taken from the present wait, not from the period. With a period of 100, 130 ms
    // since the noted time give a lateness of 30 and a wait of 70; if the next lateness is 20, the
    // wait becomes 50.
    realTick_ = lateness < realTick_ ? realTick_ - lateness : 0;
  } else {
    realTick_ = static_cast<std::int32_t>(tickTime_);
  }
}

void Ticker::setTickTime(std::int32_t tickTime) {
  tickTime_ = tickTime;
  realTick_ = tickTime;
}

void Ticker::stop() {
  cancelPending();
  stopped_ = true;
}

void Ticker::reset() {
  cancelPending();
  callBack_ = {};
  stopped_ = false;
  tickTime_ = 0;
  realTick_ = 0;
  ticksToTimeout_ = 0;
  msToFeedback_ = 0;
}

void Ticker::destroy() {
  // The order matters: reset() clears stopped_, so stop() has to come after it.
  reset();
  stop();
}

}  // namespace toolkit
