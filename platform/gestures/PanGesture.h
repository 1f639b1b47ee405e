#pragma once

#include "platform/gestures/TouchGesture.h"

namespace platform {

// A drag with two fingers (one finger always stays the pointer). It begins once the fingers'
// centre has moved more than kMoveThreshold points since they came down; from then on every
// move is a change. Each notice gives how far the centre moved since the last notice (the
// begin notice: since the fingers came down; the end notice: nothing).
class PanGesture : public TouchGesture {
 public:
  static constexpr double kMoveThreshold = 3;

  explicit PanGesture(const std::shared_ptr<DisplayObject>& target) : TouchGesture(target) {}

  double offsetX() const { return offset_.x; }
  double offsetY() const { return offset_.y; }

 protected:
  void touchesBegan(Point first, Point second) override;
  bool touchesMoved(Point first, Point second) override;
  void touchesEnded() override;

 private:
  Point start_;
  Point last_;
  Point offset_;
};

}  // namespace platform
