#pragma once

#include "platform/gestures/TouchGesture.h"

namespace platform {

// A pinch: two fingers moving apart or together. It begins only once the fingers' spread has
// changed by more than kSpreadThreshold points since they came down, so that two fingers
// dragged at a steady spread never zoom; from then on every move is a change. Each notice
// gives the fingers' centre in stage coordinates and the scale step since the last notice
// (the ratio of the spreads; the same in both directions); the begin notice's step covers
// the whole change since the fingers came down, the end notice's is 1.
class ZoomGesture : public TouchGesture {
 public:
  static constexpr double kSpreadThreshold = 10;

  explicit ZoomGesture(const std::shared_ptr<DisplayObject>& target) : TouchGesture(target) {}

  Point location() const { return location_; }
  double scaleX() const { return step_; }
  double scaleY() const { return step_; }

 protected:
  void touchesBegan(Point first, Point second) override;
  bool touchesMoved(Point first, Point second) override;
  void touchesEnded() override;

 private:
  double startSpread_ = 0;
  double lastSpread_ = 0;
  double step_ = 1;
  Point location_;
};

}  // namespace platform
