#pragma once

#include <memory>

#include "platform/display/PixelBlock.h"

namespace platform {

// One decoded picture, ready to draw, and when it shows: from `time` for `duration` seconds
// of the stream.
struct VideoFrame {
  double time = 0;
  double duration = 0;
  std::shared_ptr<PixelBlock> pixels;

  double end() const { return time + duration; }
};

}  // namespace platform
