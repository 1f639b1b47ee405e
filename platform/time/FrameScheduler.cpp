#include "platform/time/FrameScheduler.h"

#include <cassert>
#include <cmath>

namespace platform {

void FrameScheduler::setFrameRate(double framesPerSecond) {
  assert(framesPerSecond > 0 && "a frame rate must be positive");
  // Keep the cadence continuous: the new rate counts from the frame already scheduled.
  origin_ = next_;
  frameIndex_ = 0;
  rate_ = framesPerSecond;
}

void FrameScheduler::frameRan(double nowMs) {
  // Frame k is due at origin + k * interval; computing from the index avoids drift.
  auto index = static_cast<long long>(std::floor((nowMs - origin_) / frameIntervalMs())) + 1;
  frameIndex_ = index > frameIndex_ ? index : frameIndex_ + 1;
  next_ = origin_ + static_cast<double>(frameIndex_) * frameIntervalMs();
}

}  // namespace platform
