#pragma once

#include "platform/display/Classed.h"
#include "platform/time/TimerQueue.h"
#include "platform/tween/TweenEngine.h"
#include "vellin/display/components/ComponentWithPH.h"

namespace tiravo {

// The pulsing marker at the start or the end of a stroke. Its full size is the size its
// placeholder gave it; it is hidden by scaling it to 0, never by taking it off the display.
class BoundIndicator : public platform::Classed<BoundIndicator, vellin::ComponentWithPH> {
 public:
  // Starts vanished.
  BoundIndicator();

  static const platform::ClassInfo& staticClassInfo();

  // Grows to full size with a bounce, then every 4 s shrinks to 60 % and bounces back.
  void show();
  // Shrinks to nothing in 0.3 s; no further pulse.
  void hide();
  // Vanishes at once: tweens stopped without their callbacks, no pulse.
  void reset();
  // Stops the pulse and the tweens, scales untouched, then empties the clip.
  void destroy() override;

 protected:
  // Takes the full size from the horizontal scale the placeholder gave it.
  void initWithStage() override;

 private:
  void activateAnimation();
  void stopAnimation();
  void contract();
  void expand();
  void tweenScale(double seconds, double scale, platform::TweenOptions options = {});

  platform::TimerId interval_ = 0;
  double initialScale_ = 1;
};

}  // namespace tiravo
