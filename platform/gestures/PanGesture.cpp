/*
 * Turns the movement of the two fingers' centre into offsets. Below the threshold last_ stays at
 * the start, so the first offset reported covers the whole way.
 */
#include "platform/gestures/PanGesture.h"

#include <cmath>

namespace platform {

void PanGesture::touchesBegan(Point first, Point second) {
  start_ = last_ = centreOf(first, second);
  offset_ = {};
}

bool PanGesture::touchesMoved(Point first, Point second) {
  const Point now = centreOf(first, second);
  if (!isRecognized() && std::hypot(now.x - start_.x, now.y - start_.y) <= kMoveThreshold)
    return false;
  offset_ = {now.x - last_.x, now.y - last_.y};
  last_ = now;
  return true;
}

void PanGesture::touchesEnded() {
  offset_ = {};
}

}  // namespace platform
