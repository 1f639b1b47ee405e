#pragma once

#include <functional>

namespace platform {

// How a tween moves: maps the elapsed fraction of its duration (0 to 1) to the fraction of the
// way to its end values. Ratios may leave 0..1 on the way (back, elastic) but are exactly 0 at
// 0 and exactly 1 at 1.
using Ease = std::function<double(double)>;

// The common easing curves. "In" curves start slowly, "Out" curves end slowly, "InOut" do both.
class Easing {
 public:
  static Ease linear();
  static Ease quadIn();
  static Ease quadOut();
  static Ease quadInOut();
  static Ease expoIn();
  // The engine's default: fast at first, settling gently.
  static Ease expoOut();
  static Ease expoInOut();
  // Pulls back before setting off (In) or overshoots the end (Out); a larger overshoot goes
  // further.
  static Ease backIn(double overshoot = kBackOvershoot);
  static Ease backOut(double overshoot = kBackOvershoot);
  static Ease backInOut(double overshoot = kBackOvershoot);
  // Springs around the end value. The period is a fraction of the duration; an amplitude
  // below 1 acts as 1.
  static Ease elasticIn(double amplitude = 1, double period = kElasticPeriod);
  static Ease elasticOut(double amplitude = 1, double period = kElasticPeriod);
  static Ease bounceIn();
  static Ease bounceOut();
  static Ease sineInOut();

 private:
  // An overshoot of about 10 % of the distance.
  static constexpr double kBackOvershoot = 1.70158;
  static constexpr double kElasticPeriod = 0.3;
};

}  // namespace platform
