#pragma once

#include <vector>

#include "platform/video/VideoPlane.h"

namespace platform {

// The hardware video planes a stage offers, in order, the first drawn lowest. A window offers
// none, so the course shows video in the display tree; the headless host can be given planes
// to take the other path.
class VideoPlanes {
 public:
  explicit VideoPlanes(int count = 0) : planes_(static_cast<std::size_t>(count)) {}

  int count() const { return static_cast<int>(planes_.size()); }
  // Asserts that `index` is below count().
  VideoPlane& plane(int index);
  const VideoPlane& plane(int index) const;

 private:
  std::vector<VideoPlane> planes_;
};

}  // namespace platform
