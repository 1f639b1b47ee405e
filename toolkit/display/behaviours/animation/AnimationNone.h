#pragma once

#include "toolkit/display/behaviours/animation/Animation.h"

namespace toolkit {

// The behaviour of parts that neither come in nor go out: it changes nothing and sends nothing.
class AnimationNone : public Animation {
 public:
  AnimationNone() : Animation(nullptr, 0, {}) {}
};

}  // namespace toolkit
