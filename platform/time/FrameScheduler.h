#pragma once

namespace platform {

// When frames fall due at a given rate. Frames keep a fixed cadence from the first one; a
// host that falls behind drops frames rather than running them back to back.
class FrameScheduler {
 public:
  explicit FrameScheduler(double framesPerSecond = 24) { setFrameRate(framesPerSecond); }

  void setFrameRate(double framesPerSecond);
  double frameRate() const { return rate_; }
  double frameIntervalMs() const { return 1000.0 / rate_; }

  double nextFrameMs() const { return next_; }
  bool isDue(double nowMs) const { return nowMs >= next_; }
  // Marks the frame due at nowMs as run and schedules the next one after nowMs.
  void frameRan(double nowMs);

 private:
  double rate_ = 24;
  double next_ = 0;
  long long frameIndex_ = 0;
  double origin_ = 0;
};

}  // namespace platform
