#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// The layout of the mixer's samples: interleaved signed 16-bit samples at `rate` frames a
// second, `channels` samples a frame. Every decoded sound is converted to it, so mixing is a
// plain sum.
struct AudioFormat {
  int rate = 44100;
  int channels = 2;

  // The frame playing `ms` milliseconds in. The small allowance keeps whole milliseconds that
  // arithmetic lands a hair below (100 ms must be 4,410 frames, not 4,409).
  std::int64_t framesForMs(double ms) const {
    return static_cast<std::int64_t>(std::floor(ms * rate / 1000.0 + 1e-6));
  }
  double msForFrames(std::int64_t frames) const {
    return static_cast<double>(frames) * 1000.0 / rate;
  }

  friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

}  // namespace platform
