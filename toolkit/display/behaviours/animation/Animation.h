#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Easing.h"
#include "toolkit/display/behaviours/interfaces/IAnimationBehaviour.h"
#include "toolkit/display/core/DisplayRef.h"

namespace toolkit {

// The base of the animation behaviours: an owner, a duration in seconds and an ease (empty:
// the tweening library's default, exponential ease-out). Coming in and going out do nothing
// here; reset() stops the owner's tweens where they stand.
class Animation : public IAnimationBehaviour {
 public:
  Animation(platform::DisplayObject* owner, double duration, platform::Ease ease);

  void animateIn() override {}
  void animateOut() override {}
  void reset() override;
  // Sends the completion event; every tween the behaviours start ends with it.
  void animationComplete();
  // For the tweens started afterwards.
  void setDuration(double duration) { _dur = duration; }
  void setEase(platform::Ease ease) { _ease = std::move(ease); }

 protected:
  // Tweens the owner to the values over the duration; the tween replaces every running tween
  // of the owner that animates any of the same properties.
  void tweenOwner(std::vector<std::pair<std::string, double>> values, const platform::Ease& ease);

  DisplayRef _owner;
  double _dur;
  platform::Ease _ease;
};

}  // namespace toolkit
