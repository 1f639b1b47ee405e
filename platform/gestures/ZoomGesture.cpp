#include "platform/gestures/ZoomGesture.h"

#include <cmath>

namespace platform {

namespace {

double spread(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

void ZoomGesture::touchesBegan(Point first, Point second) {
  startSpread_ = lastSpread_ = spread(first, second);
  location_ = centreOf(first, second);
  step_ = 1;
}

bool ZoomGesture::touchesMoved(Point first, Point second) {
  const double now = spread(first, second);
  location_ = centreOf(first, second);
  if (!isRecognized() && std::abs(now - startSpread_) <= kSpreadThreshold)
    return false;
  // Fingers that came down on one point have no spread to compare with.
  step_ = lastSpread_ > 0 ? now / lastSpread_ : 1;
  lastSpread_ = now;
  return true;
}

void ZoomGesture::touchesEnded() {
  step_ = 1;
}

}  // namespace platform
