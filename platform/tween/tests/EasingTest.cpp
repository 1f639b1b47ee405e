/*
 * Checks the easing curves at their ends, outside them and at chosen points between. One list of
 * named curves serves the two tests of the ends, and a table of times and expected ratios pins the
 * shapes. Names are printed on failure, since the loops would not otherwise show which curve was
 * wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Easing.h"

namespace platform {
namespace {

struct NamedEase {
  std::string name;
  Ease ease;
};

// Add new curves here so that both end tests cover them. The second elasticOut has an amplitude
// above 1, which takes the other branch of the phase shift.
std::vector<NamedEase> allEases() {
  return {
      {"linear", Easing::linear()},
      {"quadIn", Easing::quadIn()},
      {"quadOut", Easing::quadOut()},
      {"quadInOut", Easing::quadInOut()},
      {"expoIn", Easing::expoIn()},
      {"expoOut", Easing::expoOut()},
      {"expoInOut", Easing::expoInOut()},
      {"backIn", Easing::backIn()},
      {"backOut", Easing::backOut()},
      {"backInOut", Easing::backInOut()},
      {"elasticIn", Easing::elasticIn()},
      {"elasticOut", Easing::elasticOut()},
      {"elasticOut(3, 0.4)", Easing::elasticOut(3, 0.4)},
      {"bounceIn", Easing::bounceIn()},
      {"bounceOut", Easing::bounceOut()},
      {"sineInOut", Easing::sineInOut()},
  };
}

TEST(Ease, EveryEaseIsExactlyZeroAtTheStartAndOneAtTheEnd) {
  for (const NamedEase& e : allEases()) {
    // Compared exactly, because the ends are returned as constants: expoIn's formula alone would
    // give 2^-10, about 0.001, at 0.
    EXPECT_EQ(e.ease(0), 0.0) << e.name;
    EXPECT_EQ(e.ease(1), 1.0) << e.name;
  }
}

struct Reference {
  std::string name;
  Ease ease;
  double t;
  double expected;
};

TEST(Ease, CurvesMatchReferenceValues) {
  const std::vector<Reference> table = {
      {"linear", Easing::linear(), 0.25, 0.25},
      {"quadIn", Easing::quadIn(), 0.5, 0.25},
      {"quadOut", Easing::quadOut(), 0.5, 0.75},
      {"quadInOut first half", Easing::quadInOut(), 0.25, 0.125},
      {"quadInOut second half", Easing::quadInOut(), 0.75, 0.875},
      {"expoIn", Easing::expoIn(), 0.5, 0.03125},
      {"expoOut", Easing::expoOut(), 0.1, 0.5},
      {"expoInOut first half", Easing::expoInOut(), 0.25, 0.015625},
      {"expoInOut second half", Easing::expoInOut(), 0.75, 0.984375},
      {"backIn", Easing::backIn(), 0.5, -0.0876975},
      {"backOut", Easing::backOut(), 0.5, 1.0876975},
      {"backOut without overshoot is cubic", Easing::backOut(0), 0.5, 0.875},
      {"backInOut", Easing::backInOut(), 0.25, -0.09968184375},
      {"elasticOut, amplitude below 1 acts as 1", Easing::elasticOut(0.1, 0.4), 0.2, 1.25},
      {"elasticOut amplitude 1", Easing::elasticOut(1, 0.4), 0.2, 1.25},
      {"elasticOut amplitude 2 shifts its phase", Easing::elasticOut(2, 0.4), 0.1, 1.8660254},
      {"elasticIn", Easing::elasticIn(1, 0.4), 0.8, -0.25},
      {"bounceOut", Easing::bounceOut(), 0.5, 0.765625},
      {"bounceOut first drop", Easing::bounceOut(), 0.2, 0.3025},
      {"bounceIn", Easing::bounceIn(), 0.5, 0.234375},
      {"sineInOut", Easing::sineInOut(), 0.25, 0.1464466},
  };
  for (const Reference& r : table) {
    // The tolerance allows for expected values rounded to seven decimals.
    EXPECT_NEAR(r.ease(r.t), r.expected, 1e-6) << r.name;
  }
}

TEST(Ease, TimeOutsideTheTweenStaysAtTheEnds) {
  for (const NamedEase& e : allEases()) {
    EXPECT_EQ(e.ease(-0.5), 0.0) << e.name;
    EXPECT_EQ(e.ease(1.5), 1.0) << e.name;
  }
}

}  // namespace
}  // namespace platform
