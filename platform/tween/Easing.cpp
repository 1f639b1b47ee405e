#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Pins the ends: the curves' formulas are only close to 0 and 1 there in floating point, and
// time outside the tween stays at its ends.
template <class F>
Ease pinned(F curve) {
  return [curve](double t) -> double {
    if (t <= 0)
      return 0;
    if (t >= 1)
      return 1;
    return curve(t);
  };
}

// Penner's phase shift, which makes an amplitude above 1 still start its swing at the end value.
double elasticShift(double amplitude, double period) {
  return amplitude <= 1 ? period / 4 : period / kTwoPi * std::asin(1 / amplitude);
}

}  // namespace

Ease Easing::linear() {
  return pinned([](double t) { return t; });
}

Ease Easing::quadIn() {
  return pinned([](double t) { return t * t; });
}

Ease Easing::quadOut() {
  return pinned([](double t) { return t * (2 - t); });
}

Ease Easing::quadInOut() {
  return pinned([](double t) {
    if (t < 0.5)
      return 2 * t * t;
    const double u = 1 - t;
    return 1 - 2 * u * u;
  });
}

Ease Easing::expoIn() {
  return pinned([](double t) { return std::exp2(10 * (t - 1)); });
}

Ease Easing::expoOut() {
  return pinned([](double t) { return 1 - std::exp2(-10 * t); });
}

Ease Easing::expoInOut() {
  return pinned([](double t) {
    if (t < 0.5)
      return std::exp2(20 * t - 10) / 2;
    return 1 - std::exp2(10 - 20 * t) / 2;
  });
}

Ease Easing::backIn(double overshoot) {
  return pinned([s = overshoot](double t) { return t * t * ((s + 1) * t - s); });
}

Ease Easing::backOut(double overshoot) {
  return pinned([s = overshoot](double t) {
    const double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
  });
}

Ease Easing::backInOut(double overshoot) {
  // Each half is a back curve on half the time; the larger overshoot keeps the swing the same
  // size as a whole-length back curve's.
  return pinned([s = overshoot * 1.525](double t) {
    const double u = 2 * t;
    if (u < 1)
      return u * u * ((s + 1) * u - s) / 2;
    const double v = u - 2;
    return (v * v * ((s + 1) * v + s) + 2) / 2;
  });
}

Ease Easing::elasticIn(double amplitude, double period) {
  const double a = std::max(1.0, amplitude);
  const double shift = elasticShift(amplitude, period);
  return pinned([a, period, shift](double t) {
    const double u = t - 1;
    return -a * std::exp2(10 * u) * std::sin((u - shift) * kTwoPi / period);
  });
}

Ease Easing::elasticOut(double amplitude, double period) {
  const double a = std::max(1.0, amplitude);
  const double shift = elasticShift(amplitude, period);
  return pinned([a, period, shift](double t) {
    return a * std::exp2(-10 * t) * std::sin((t - shift) * kTwoPi / period) + 1;
  });
}

Ease Easing::bounceOut() {
  // Four parabolas, each bounce a quarter the height of the one before.
  return pinned([](double t) {
    constexpr double k = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d)
      return k * t * t;
    if (t < 2 / d) {
      t -= 1.5 / d;
      return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
      t -= 2.25 / d;
      return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
  });
}

Ease Easing::bounceIn() {
  // The bounces run backwards in time and upside down.
  return pinned([out = bounceOut()](double t) { return 1 - out(1 - t); });
}

Ease Easing::sineInOut() {
  return pinned([](double t) { return (1 - std::cos(std::numbers::pi * t)) / 2; });
}

}  // namespace platform
