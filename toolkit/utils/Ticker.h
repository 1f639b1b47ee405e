#pragma once

#include <cstdint>

#include "platform/base/Callback.h"
#include "platform/base/Lifetime.h"
#include "platform/time/TimerQueue.h"

namespace toolkit {

// Calls its callback once a period, on the runtime's timers, without ever holding up the
// thread. A client that wants to keep pace calls tickFeedback() at the end of its callback:
// time lost beyond one period since the previous callback ended is taken off the next wait.
class Ticker : public platform::Lifetime {
 public:
  // Idle until start(). A count of ticks of 0 or less never runs out.
  Ticker(platform::Callback<void()> callback, double tickTime, std::int32_t ticksToTimeout = -1);
  ~Ticker();
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;

  // Begins a cycle: wait, call, and again; a cycle already running begins anew.
  void start();
  // Called from inside the callback: shortens the next wait by the lateness, or restores the
  // period when the callback came on time. Nothing while stopped.
  void tickFeedback();
  // The nominal period in whole milliseconds; also the next wait.
  void setTickTime(std::int32_t tickTime);
  // The callbacks left before the ticker stops by itself (negative: no limit).
  std::int32_t ticksToTimeout() const { return ticksToTimeout_; }
  // Cancels the pending wait or call; start() goes on with the same wait and noted clock.
  void stop();
  // Cancels the pending wait or call and drops the callback: the ticker is empty and never
  // calls again, even when this is called from inside the callback.
  void reset();
  void destroy();

 private:
  void tick();
  void tock();
  // The program's millisecond clock, whole milliseconds.
  static std::int32_t now();
  void cancelPending();

  double tickTime_;
  platform::Callback<void()> callBack_;
  std::int32_t ticksToTimeout_;
  std::int32_t realTick_;
  std::int32_t msToFeedback_ = 0;
  bool stopped_ = false;
  platform::TimerId id_ = 0;
  // Counts starts, so that a start from inside the callback leaves one cycle running.
  std::uint64_t cycle_ = 0;
};

}  // namespace toolkit
