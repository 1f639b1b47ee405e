#pragma once

#include "platform/display/Geometry.h"
#include "toolkit/display/behaviours/animation/Animation.h"

namespace toolkit {

// Grows the owner from a point back to the scale it had when the behaviour was made (back
// ease-out by default, so it overshoots a little) and shrinks it to a point with the default
// ease. Made, it shrinks the owner to a point.
class AnimationScale : public Animation {
 public:
  explicit AnimationScale(platform::DisplayObject& owner, double duration = 0.4,
                          platform::Ease ease = {});

  void animateIn() override;
  void animateOut() override;
  // Both scales 0.
  void reset() override;

 private:
  platform::Point initialScale_;
};

}  // namespace toolkit
