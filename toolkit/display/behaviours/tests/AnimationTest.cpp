/*
 * Runs the animation behaviours on a headless host whose frames the tests advance themselves, and
 * compares the owner's properties with curves computed here. The fixture gives each test a new
 * owner on the stage at y 300, and count() adds up the COMPLETE events that a behaviour sends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/display/Factory.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/display/behaviours/animation/AnimationDrop.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"
#include "toolkit/display/behaviours/animation/AnimationNone.h"
#include "toolkit/display/behaviours/animation/AnimationRise.h"
#include "toolkit/display/behaviours/animation/AnimationScale.h"

namespace toolkit {
namespace {

using platform::DisplayObject;

// The curves the behaviours must use, written out from their formulas.
double expoOut(double t) {
  // At t = 1 this gives 1 - 1/1024, just short of 1, so end values are checked separately and
  // exactly.
  return 1 - std::exp2(-10 * t);
}
// Passes 1 before it settles: at t = 0.5, u is -0.5 and the result is about 1.09.
double backOut(double t) {
  const double s = 1.70158, u = t - 1;
  return (s + 1) * u * u * u + s * u * u + 1;
}
double elasticOut(double t) {
  // The shift of 0.1 is a quarter of the period 0.4, so t = 0 gives sin(-pi / 2) + 1 = 0.
  return std::exp2(-10 * t) * std::sin((t - 0.1) * 2 * std::numbers::pi / 0.4) + 1;
}
// Four parabolas, each later one shifted to its own centre and raised. At t = 1 the last gives
// 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
double bounceOut(double t) {
  if (t < 1 / 2.75)
    return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = platform::testing::boxed(100, 100);
    owner->setY(300);
    host.stage().addChild(owner);
  }
  void count(IAnimationBehaviour& behaviour) {
    behaviour.addEventListener(
        platform::Event::COMPLETE,
        platform::Listener::function([this](platform::Event&) { ++completions; }));
  }
  // Runs frames for about `ms` and a little more, so that a tween of that length has ended.
  void runPast(double ms) { host.advanceBy(ms + 50); }

  // Declared first, so it outlives the fixture's own reference to the owner.
  platform::HeadlessHost host;
  std::shared_ptr<platform::Container> owner;
  // Not set back between tweens: a test in which three tweens finish expects 3.
  int completions = 0;
};

TEST_F(AnimationTest, EachBehaviourTweensWithItsDurationAndEase) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Animation>(DisplayObject&)> make;
    bool in;  // else out, after coming in
    const char* property;
    double to;
    double seconds;
    double (*ease)(double);
  };
  const std::vector<Case> cases{
      {"fade in", [](auto& o) { return std::make_unique<AnimationFade>(o); }, true, "alpha", 1, 0.8,
       expoOut},
      {"fade out", [](auto& o) { return std::make_unique<AnimationFade>(o, 1.5); }, false, "alpha",
       0, 1.5, expoOut},
      {"scale in", [](auto& o) { return std::make_unique<AnimationScale>(o); }, true, "scaleX", 1,
       0.4, backOut},
      {"scale out", [](auto& o) { return std::make_unique<AnimationScale>(o); }, false, "scaleY", 0,
       0.4, expoOut},
      {"rise in", [](auto& o) { return std::make_unique<AnimationRise>(o); }, true, "scaleY", 1,
       0.4, elasticOut},
      {"rise out", [](auto& o) { return std::make_unique<AnimationRise>(o); }, false, "y", 100, 0.4,
       elasticOut},
      {"drop in", [](auto& o) { return std::make_unique<AnimationDrop>(o, 2); }, true, "y", 300, 2,
       bounceOut},
      {"drop out", [](auto& o) { return std::make_unique<AnimationDrop>(o); }, false, "alpha", 0,
       0.4, bounceOut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one owner, and a behaviour reads its place or scale when made. A scale of 0
    // left by the case before would make the next AnimationScale grow to 0.
    owner->setY(300), owner->setAlpha(1), owner->setScaleX(1), owner->setScaleY(1);
    auto behaviour = c.make(*owner);
    // Making the behaviour has hidden the owner, so an exit needs a finished entry before it to
    // have something to take away.
    if (!c.in) {
      behaviour->animateIn();
      runPast(c.seconds * 1000);
    }
    const double start = host.nowMs();
    // Read after construction: for "drop in" this is 200, and the tween covers 200 to 300.
    const double from = *owner->tweenValue(c.property);
    if (c.in) {
      behaviour->animateIn();
    } else {
      behaviour->animateOut();
    }
    for (int frame = 0; frame < 3; ++frame) {
      host.advanceFrames(1);
      const double t = (host.nowMs() - start) / (c.seconds * 1000);
      // An ease above 1 carries the value past its target: "rise out" at 1.1 stands at 300 - 200 *
      // 1.1 = 80.
      EXPECT_NEAR(*owner->tweenValue(c.property), from + (c.to - from) * c.ease(t), 1e-9);
    }
    runPast(c.seconds * 1000);
    EXPECT_EQ(*owner->tweenValue(c.property), c.to);
    behaviour->reset();
  }
}

TEST_F(AnimationTest, AFadeHidesItsOwnerAtOnceAndSendsOneCompletionAtTheEnd) {
  AnimationFade fade(*owner);
  count(fade);
  EXPECT_EQ(owner->alpha(), 0);
  fade.animateIn();
  // The fade lasts 800 ms, so 700 is still before its end, and the 150 that follow reach 850.
  host.advanceBy(700);
  EXPECT_EQ(completions, 0);
  runPast(100);
  EXPECT_EQ(owner->alpha(), 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, AnExitDuringAnEntryReplacesItWithoutItsCompletion) {
  AnimationFade fade(*owner);
  count(fade);
  fade.animateIn();
  host.advanceBy(200);
  // Both tweens animate alpha, so this one takes the place of the entry, and only its own
  // completion is counted.
  fade.animateOut();
  runPast(800);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(owner->alpha(), 0);
}

TEST_F(AnimationTest, ResetStopsAnEntryWithoutCompletionInTheHiddenStartState) {
  AnimationDrop drop(*owner);
  count(drop);
  drop.animateIn();
  host.advanceBy(200);
  drop.reset();
  runPast(400);
  EXPECT_EQ(completions, 0);
  // The start height: 300 with the default offset of -100.
  EXPECT_EQ(owner->y(), 200);
  EXPECT_EQ(owner->alpha(), 0);
}

TEST_F(AnimationTest, ScaleReturnsToTheScaleMeasuredWhenMadeOvershootingOnlyOnTheWayIn) {
  owner->setScaleX(0.5);
  owner->setScaleY(0.5);
  AnimationScale scale(*owner);
  EXPECT_EQ(owner->scaleX(), 0);
  double highest = 0, lowest = 1;
  auto sample = [&] {
    // The 14 frames together must outlast the 0.4 second tween, because exact end values are
    // checked right after.
    for (int frame = 0; frame < 14; ++frame) {
      host.advanceFrames(1);
      highest = std::max(highest, owner->scaleX());
      lowest = std::min(lowest, owner->scaleX());
    }
  };
  scale.animateIn();
  sample();
  EXPECT_GT(highest, 0.5);
  EXPECT_EQ(owner->scaleX(), 0.5);
  EXPECT_EQ(owner->scaleY(), 0.5);
  // Starts the measurement afresh for the exit; the entry's overshoot would otherwise keep it
  // above 0.5.
  highest = 0;
  scale.animateOut();
  sample();
  EXPECT_LE(highest, 0.5);
  EXPECT_EQ(lowest, 0);

  // Takes the scale of 0 left by the first behaviour's exit as its full size, so its entry goes
  // from 0 to 0.
  AnimationScale second(*owner);
  second.animateIn();
  runPast(400);
  EXPECT_EQ(owner->scaleX(), 0) << "made after the first one had shrunk it";
}

TEST_F(AnimationTest, RiseGrowsInPlaceLiftsOnTheWayOutAndComesBackOnlyByFading) {
  AnimationRise rise(*owner);
  count(rise);
  EXPECT_EQ(owner->scaleX(), 0);
  EXPECT_EQ(owner->alpha(), 0);
  rise.animateIn();
  runPast(400);
  EXPECT_EQ(owner->scaleX(), 1);
  EXPECT_EQ(owner->alpha(), 1);
  EXPECT_EQ(owner->y(), 300);
  rise.animateOut();
  runPast(400);
  EXPECT_EQ(owner->y(), 100);
  EXPECT_EQ(owner->alpha(), 0);
  rise.animateIn();
  runPast(400);
  EXPECT_EQ(owner->y(), 100) << "no reset: it stays up";
  EXPECT_EQ(owner->alpha(), 1);
  // Entry, exit and second entry each ran to their end.
  EXPECT_EQ(completions, 3);
}

TEST_F(AnimationTest, ARiseLeavingDuringItsEntryStopsTheGrowthWhereItStands) {
  AnimationRise rise(*owner);
  count(rise);
  rise.animateIn();
  host.advanceBy(100);
  const double grown = owner->scaleX();
  ASSERT_GT(grown, 0);
  // The elastic ease swings around 1, so the growth must be caught at another value for the
  // comparison below to show that it stopped early.
  ASSERT_NE(grown, 1);
  rise.animateOut();  // animates opacity too, so the whole entry ends
  runPast(400);
  EXPECT_EQ(owner->scaleX(), grown);
  EXPECT_EQ(owner->scaleY(), owner->scaleX());
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, NoAnimationChangesNothingAndSendsNothing) {
  AnimationNone none;
  count(none);
  none.animateIn();
  none.animateOut();
  none.reset();
  runPast(500);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(owner->alpha(), 1);
}

TEST_F(AnimationTest, ABehaviourOutlivingItsOwnerDoesNothing) {
  AnimationFade fade(*owner);
  // The stage and the fixture both hold the owner, and both must let go before it is gone. The
  // calls after that need only run through, so nothing is expected of them.
  host.stage().removeChild(*owner);
  owner.reset();
  fade.animateIn();
  fade.reset();
  runPast(800);
}

}  // namespace
}  // namespace toolkit
