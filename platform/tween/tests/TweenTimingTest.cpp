/*
 * Checks that tweens and delayed calls happen at their own due times, whatever the times of the
 * updates. When an update lands late, the engine works through what fell due in time order, and a
 * callback sees the values of its own moment; things it starts count from that moment too. The
 * exception is zero-length work made by a callback, which waits for the next update. Expected
 * values are therefore worked out from due times, not frame times.
 */
#include <string>
#include <vector>

#include "platform/tween/tests/TweenFixture.h"

namespace platform {
namespace {

class TweenTiming : public TweenFixture {};

TEST_F(TweenTiming, DelayedCallSeesTweensAtItsOwnTimeNotTheFrames) {
  // A card turning: the second half of the turn starts from where the first half stands at
  // 0.1 s, though frames fall at 83.33 and 125 ms.
  auto card = PropertyBag::make({{"rotationY", 0}});
  // No ease is given, and the expected values follow expoOut: after 100 of 500 ms it stands at 1 -
  // 2^-2 = 0.75, and 90 * 0.75 = 67.5.
  engine.to(card, 0.5, {{"rotationY", 90}});
  double startedFrom = -1;
  engine.delayedCall(0.1, call([&] {
                       startedFrom = (*card)["rotationY"];
                       engine.to(card, 0.5, {{"rotationY", 0}});
                     }));
  // Frame 3, at 125 ms, is the first update after the call's due time of 100 ms.
  runFramesTo(3);
  EXPECT_DOUBLE_EQ(startedFrom, 67.5);
  runFramesTo(4);  // 166.67 ms: the new tween has run 66.67 ms of its 500 from 67.5
  EXPECT_NEAR((*card)["rotationY"], 67.5 * (1 - Easing::expoOut()(66.666666666666 / 500)), 1e-6);
}

TEST_F(TweenTiming, ResultsDoNotDependOnWhenFramesFall) {
  struct Schedule {
    std::string name;
    std::vector<double> updatesMs;
  };
  std::vector<double> everyFrame, every10Ms;
  for (int i = 0; i <= 24; ++i)
    everyFrame.push_back(i * kFrameMs);
  for (int i = 0; i <= 100; ++i)
    every10Ms.push_back(i * 10.0);
  // The schedules range from regular frames to a single update at 1000 ms, which has to work
  // through the call and both tweens at once.
  const std::vector<Schedule> schedules = {
      {"24 fps", everyFrame},
      {"every 10 ms", every10Ms},
      {"irregular", {0, 7, 333, 1000}},
      {"one late update", {1000}},
  };
  for (const Schedule& schedule : schedules) {
    // This clock and engine hide the fixture's own, so each schedule starts afresh at time 0.
    VirtualClock clock;
    TweenEngine engine(clock, {});
    auto target = PropertyBag::make({{"x", 0}, {"y", 0}});
    std::vector<double> seen;
    engine.to(target, 0.5, {{"x", 100}}, {.ease = Easing::linear()});
    // At 130 ms x is 100 * 130 / 500 = 26. The y tween then runs from 130 to 330 ms, and x at its
    // completion is 100 * 330 / 500 = 66.
    engine.delayedCall(0.13, call([&] {
                         seen.push_back((*target)["x"]);
                         TweenOptions options{.ease = Easing::linear()};
                         options.onComplete = call([&] { seen.push_back((*target)["x"]); });
                         engine.to(target, 0.2, {{"y", 50}}, options);
                       }));
    for (double ms : schedule.updatesMs) {
      clock.advanceTo(ms);
      engine.update();
    }
    ASSERT_EQ(seen.size(), 2u) << schedule.name;
    EXPECT_NEAR(seen[0], 26, 1e-9) << schedule.name;
    EXPECT_NEAR(seen[1], 66, 1e-9) << schedule.name;
    EXPECT_EQ((*target)["x"], 100) << schedule.name;
    EXPECT_EQ((*target)["y"], 50) << schedule.name;
  }
}

TEST_F(TweenTiming, ThingsDueInOneUpdateHappenInTimeOrderThenCreationOrder) {
  auto target = PropertyBag::make({{"x", 0}});
  std::vector<std::string> order;
  engine.delayedCall(0.1, call([&] { order.push_back("first call"); }));
  engine.to(target, 0.1, {{"x", 1}}, {.onComplete = call([&] { order.push_back("tween"); })});
  engine.delayedCall(0.1, call([&] { order.push_back("second call"); }));
  engine.delayedCall(0.05, call([&] { order.push_back("earlier call"); }));
  updateAt(0);
  // The call due at 50 ms goes first although it was made last; the three due at 100 ms follow in
  // the order they were made.
  updateAt(125);
  EXPECT_EQ(order,
            (std::vector<std::string>{"earlier call", "first call", "tween", "second call"}));
}

TEST_F(TweenTiming, TweenStartsFromTheValuesItFindsAfterItsDelay) {
  auto target = PropertyBag::make({{"x", 0}});
  engine.to(target, 0.1, {{"x", 100}}, {.ease = Easing::linear(), .delaySeconds = 0.1});
  updateAt(50);
  EXPECT_EQ((*target)["x"], 0);
  // Changed during the delay, before the start at 100 ms. At 150 ms the tween is halfway from 50
  // to 100, so 75; a start value read at creation would give 50.
  target->set("x", 50);
  updateAt(150);
  EXPECT_DOUBLE_EQ((*target)["x"], 75);
}

TEST_F(TweenTiming, TweensShorterThanAFrameCompleteOnTheNextUpdate) {
  // Both lengths, 0 and 10 ms, are below the 41.67 ms of a frame.
  for (double seconds : {0.0, 0.01}) {
    auto target = PropertyBag::make({{"x", 0}});
    int completions = 0;
    engine.to(target, seconds, {{"x", 5}}, {.onComplete = call([&] { ++completions; })});
    EXPECT_EQ((*target)["x"], 0) << seconds;  // never inside the call that made it
    // Steps relative to the current time, because the clock keeps running from one length to the
    // next.
    clock.advanceBy(kFrameMs);
    engine.update();
    EXPECT_EQ((*target)["x"], 5) << seconds;
    EXPECT_EQ(completions, 1) << seconds;
    EXPECT_FALSE(engine.isTweening(target.get())) << seconds;
  }
}

TEST_F(TweenTiming, ZeroLengthChainsMadeByCallbacksWaitForTheNextUpdate) {
  // Each link would otherwise be due at once, again and again, and hold the frame forever.
  auto target = PropertyBag::make({{"x", 0}});
  int calls = 0;
  // A named std::function, so that the lambda can refer to itself; call takes a copy of it for
  // each new link.
  std::function<void()> again = [&] {
    ++calls;
    engine.delayedCall(0, call(again));
  };
  int tweens = 0;
  std::function<void()> restart = [&] {
    ++tweens;
    engine.to(target, 0, {{"x", tweens}}, {.onComplete = call(restart)});
  };
  engine.delayedCall(0, call(again));
  engine.to(target, 0, {{"x", 0}}, {.onComplete = call(restart)});
  // Three updates run one link of each chain apiece, so both counters reach 3.
  for (int frame = 0; frame < 3; ++frame)
    updateAt(frame * kFrameMs);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(tweens, 3);
}

TEST_F(TweenTiming, OnUpdateRunsAfterEachUpdateHasAppliedTheValues) {
  auto target = PropertyBag::make({{"x", 0}});
  std::vector<double> seen;
  engine.to(target, 0.1, {{"x", 100}},
            {.ease = Easing::linear(), .onUpdate = call([&] { seen.push_back((*target)["x"]); })});
  // The update at 100 ms still reports the end value; by 150 ms the tween is over and adds no
  // entry.
  for (double ms : {0.0, 50.0, 100.0, 150.0})
    updateAt(ms);
  EXPECT_EQ(seen, (std::vector<double>{0, 50, 100}));
}

}  // namespace
}  // namespace platform
