/*
 * Looks up a plane by index, to change or to read; with two planes, only 0 and 1 pass the assert.
 */
#include "platform/video/VideoPlanes.h"

#include <cassert>

namespace platform {

VideoPlane& VideoPlanes::plane(int index) {
  assert(index >= 0 && index < count() && "no video plane has that index");
  return planes_[static_cast<std::size_t>(index)];
}

const VideoPlane& VideoPlanes::plane(int index) const {
  assert(index >= 0 && index < count() && "no video plane has that index");
  return planes_[static_cast<std::size_t>(index)];
}

}  // namespace platform
