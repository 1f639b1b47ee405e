#pragma once

#include "toolkit/display/behaviours/animation/Animation.h"

namespace toolkit {

// Grows and fades the owner in at its own place (elastic ease-out by default), and lifts it by
// the distance while fading it out. Made, it stands the owner at its place, shrunk to a point
// and transparent.
class AnimationRise : public Animation {
 public:
  explicit AnimationRise(platform::DisplayObject& owner, double duration = 0.4,
                         double distance = 200, platform::Ease ease = {});

  void animateIn() override;
  void animateOut() override;
  // Back at its place, opacity and both scales 0.
  void reset() override;

 private:
  double to_;
  double from_;
};

}  // namespace toolkit
