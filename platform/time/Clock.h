#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Milliseconds since the program started. Everything timed derives from one clock, so the
// headless host can step time exactly.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double nowMs() const = 0;
};

// Time that moves only when told to: tests and the headless host.
class VirtualClock final : public Clock {
 public:
  double nowMs() const override { return now_; }
  void advanceTo(double ms);
  void advanceBy(double ms) { advanceTo(now_ + ms); }

 private:
  double now_ = 0;
};

// The real monotonic clock, counted from its construction.
class SystemClock final : public Clock {
 public:
  SystemClock() : start_(std::chrono::steady_clock::now()) {}
  double nowMs() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
