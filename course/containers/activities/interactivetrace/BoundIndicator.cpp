/*
 * Animates a marker purely through its scale. Showing it starts a bounce to full size and a
 * repeating timer; a timer tick shrinks it, and the end of that tween starts the bounce back.
 * Timer and tweens are stopped together on reset and destruction.
 */
#include "course/containers/activities/interactivetrace/BoundIndicator.h"

#include "course/library/Library.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Easing.h"

namespace tiravo {

namespace {

constexpr double kPulseMs = 4000;
constexpr double CONTRACTED = 0.6;
constexpr double kShrinkSeconds = 0.3;
constexpr double kExpandSeconds = 0.6;

}  // namespace

BoundIndicator::BoundIndicator() {
  // Safe to call while constructing, as it needs no shared owner; tweenScale does, so no tween can
  // start here.
  reset();
}

const platform::ClassInfo& BoundIndicator::staticClassInfo() {
  static const platform::ClassInfo info(Library::BOUND_INDICATOR,
                                        &vellin::ComponentWithPH::staticClassInfo());
  return info;
}

void BoundIndicator::initWithStage() {
  ComponentWithPH::initWithStage();
  // Must run after the placeholder has set the scale, since the constructor left it at 0.
  initialScale_ = scaleX();
}

void BoundIndicator::show() {
  expand();
  activateAnimation();
}

void BoundIndicator::hide() {
  tweenScale(kShrinkSeconds, 0);
  platform::Runtime::current().timers().cancel(interval_);
}

void BoundIndicator::activateAnimation() {
  auto& timers = platform::Runtime::current().timers();
  // Cancelling first keeps a repeated show from leaving two timers running.
  timers.cancel(interval_);
  interval_ = timers.setInterval(kPulseMs,
                                 platform::Callback<void()>::bind(this, &BoundIndicator::contract));
}

void BoundIndicator::contract() {
  // A full scale of 0.5 shrinks to 0.3.
  tweenScale(kShrinkSeconds, CONTRACTED * initialScale_,
             {.onComplete = platform::Callback<void()>::bind(this, &BoundIndicator::expand)});
}

void BoundIndicator::expand() {
  tweenScale(kExpandSeconds, initialScale_, {.ease = platform::Easing::bounceOut()});
}

void BoundIndicator::tweenScale(double seconds, double scale, platform::TweenOptions options) {
  platform::Runtime::current().tweens().to(
      shared_from_this(), seconds, {{"scaleX", scale}, {"scaleY", scale}}, std::move(options));
}

void BoundIndicator::stopAnimation() {
  auto& runtime = platform::Runtime::current();
  runtime.tweens().killTweensOf(this);
  runtime.timers().cancel(interval_);
}

void BoundIndicator::reset() {
  // Stopped before the scale is zeroed, or a running tween would write over it.
  stopAnimation();
  setScaleX(0);
  setScaleY(0);
}

void BoundIndicator::destroy() {
  stopAnimation();
  ComponentWithPH::destroy();
}

}  // namespace tiravo
