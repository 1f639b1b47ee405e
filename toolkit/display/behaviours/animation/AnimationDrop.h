#pragma once

#include "toolkit/display/behaviours/animation/Animation.h"

namespace toolkit {

// Drops the owner from the offset above its place into it while fading it in (bounce ease-out
// by default), and takes it back up while fading it out. Made, it stands the owner at the start,
// transparent.
class AnimationDrop : public Animation {
 public:
  explicit AnimationDrop(platform::DisplayObject& owner, double duration = 0.4,
                         double offset = -100, platform::Ease ease = {});

  void animateIn() override;
  void animateOut() override;
  // At the start, opacity 0.
  void reset() override;

 private:
  double from_;
  double to_;
};

}  // namespace toolkit
