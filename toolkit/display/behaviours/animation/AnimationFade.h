#pragma once

#include "toolkit/display/behaviours/animation/Animation.h"

namespace toolkit {

// Fades the owner in and out with the default ease. Made, it makes the owner fully transparent.
class AnimationFade : public Animation {
 public:
  explicit AnimationFade(platform::DisplayObject& owner, double duration = 0.8);

  void animateIn() override;
  void animateOut() override;
  // Opacity 0.
  void reset() override;
};

}  // namespace toolkit
