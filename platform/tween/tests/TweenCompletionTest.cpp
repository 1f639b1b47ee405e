/*
 * Checks what happens at the moment a tween ends: the values it leaves, the callbacks it runs, and
 * new tweens or kills made from inside them. The tests queue work on the fixture's engine, move
 * the virtual clock with updateAt or runFramesTo, then compare the target's properties with what
 * the callbacks recorded. An update often lands later than a due time, so several ends can fall
 * into one update, and the order and the time credited to each then matter. Exceptions thrown by
 * callbacks arrive in the fixture's errors list.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tween/tests/TweenFixture.h"

namespace platform {
namespace {

class TweenCompletion : public TweenFixture {};

TEST_F(TweenCompletion, RunsOnceAfterTheExactEndValuesWhateverTheEase) {
  auto target = PropertyBag::make({{"x", 0.1}});
  // Even at the end this ease gives 0.5, which would leave x at 0.2, halfway from 0.1 to 0.3. Only
  // writing the end value itself gives 0.3.
  const Ease neverArrives = [](double) { return 0.5; };
  std::vector<double> seenAtCompletion;
  engine.to(target, 0.1, {{"x", 0.3}},
            {.ease = neverArrives,
             .onComplete = call([&] { seenAtCompletion.push_back((*target)["x"]); })});
  // Frame 10 is at 416.67 ms, long after the end at 100 ms, so a second completion would show up
  // as a second entry.
  runFramesTo(10);
  EXPECT_EQ(seenAtCompletion, (std::vector<double>{0.3}));
  EXPECT_EQ((*target)["x"], 0.3);
}

TEST_F(TweenCompletion, CanStartAFadeOfTheSameTarget) {
  auto target = PropertyBag::make({{"x", 0}, {"alpha", 1}, {"visible", 1}});
  engine.to(target, 0.1, {{"x", 10}},
            {.onComplete = call([&] {
               EXPECT_FALSE(engine.isTweening(target.get()));  // the move has ended
               engine.to(target, 0.5, {{"alpha", 0}}, {.ease = Easing::linear()});
             })});
  updateAt(0);
  // This one update covers the end of the move and the first 25 ms of the fade: 1 - 25 / 500 =
  // 0.95.
  updateAt(125);
  // The fade started when the move ended, at 100 ms, not at the frame.
  EXPECT_DOUBLE_EQ((*target)["alpha"], 0.95);
  EXPECT_TRUE(engine.isTweening(target.get()));
  // The fade started at 100 ms, so 600 ms is exactly its end, where reaching alpha 0 also sets
  // visible to 0.
  updateAt(600);
  EXPECT_EQ((*target)["alpha"], 0);
  EXPECT_EQ((*target)["visible"], 0);
  EXPECT_EQ((*target)["x"], 10);
}

TEST_F(TweenCompletion, TweenOfAGoneTargetEndsSilently) {
  auto running = PropertyBag::make({{"x", 0}});
  auto waiting = PropertyBag::make({{"x", 0}});
  int callbacks = 0;
  const TweenOptions counted{.onComplete = call([&] { ++callbacks; }),
                             .onUpdate = call([&] { ++callbacks; })};
  engine.to(running, 0.5, {{"x", 1}}, counted);
  // The same callbacks with a delay, so one tween is already running and the other still waiting
  // when their targets go.
  TweenOptions delayed = counted;
  delayed.delaySeconds = 0.2;
  engine.to(waiting, 0.5, {{"x", 1}}, delayed);
  updateAt(0);
  // The update at 0 may already have run onUpdate for the running tween; only calls made after the
  // targets are gone count.
  callbacks = 0;
  // The test gives up its own references here, so the targets can die only if the engine does not
  // keep them alive.
  running.reset();
  waiting.reset();
  updateAt(1000);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(TweenCompletion, PropertiesTheTargetLacksAreIgnored) {
  auto target = PropertyBag::make({{"x", 0}});
  bool completed = false;
  engine.to(target, 0.1, {{"x", 4}, {"notThere", 9}},
            {.onComplete = call([&] { completed = true; })});
  // Frame 3, at 125 ms, is the first one past the end at 100 ms.
  runFramesTo(3);
  EXPECT_EQ((*target)["x"], 4);
  EXPECT_FALSE(target->tweenValue("notThere"));
  EXPECT_TRUE(completed);
}

TEST_F(TweenCompletion, AnExceptionInOneCallbackDoesNotStopTheOthers) {
  auto target = PropertyBag::make({{"x", 0}, {"y", 0}});
  std::vector<std::string> ran;
  engine.to(target, 0.1, {{"x", 1}},
            {.onComplete = call([] { throw std::runtime_error("completion failed"); })});
  engine.delayedCall(0.1, call([] { throw std::runtime_error("call failed"); }));
  engine.to(target, 0.1, {{"y", 1}}, {.onComplete = call([&] { ran.push_back("tween"); })});
  engine.delayedCall(0.1, call([&] { ran.push_back("call"); }));
  updateAt(0);
  // All four items are due at 100 ms and handled in this update. The throwing ones were made
  // first, so an exception that escaped would keep "tween" and "call" from being recorded.
  updateAt(200);
  EXPECT_EQ(ran, (std::vector<std::string>{"tween", "call"}));
  // Stops the test here if the count is wrong, since the next lines index both entries.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(describeException(errors[0]), "completion failed");
  EXPECT_EQ(describeException(errors[1]), "call failed");
}

TEST_F(TweenCompletion, CallbacksMayMakeManyTweensWhileTheEngineWorks) {
  // Enough new tweens to make the engine's storage grow under the running callback (the
  // sanitizer build catches a callback or tween used after it moved).
  std::vector<std::shared_ptr<PropertyBag>> targets;
  int completions = 0;
  auto makeTweens = [&] {
    for (int i = 0; i < 200; ++i) {
      // The list keeps each target alive until its tween has completed.
      targets.push_back(PropertyBag::make({{"x", 0}}));
      engine.to(targets.back(), 0.1, {{"x", 1}}, {.onComplete = call([&] { ++completions; })});
    }
  };
  auto first = PropertyBag::make({{"x", 0}, {"y", 0}});
  bool updated = false;
  engine.to(first, 0.1, {{"x", 1}}, {.onComplete = call(makeTweens)});
  engine.to(first, 0.2, {{"y", 1}}, {.onUpdate = call([&] {
                                       // onUpdate runs on later updates too; without the flag each
                                       // of them would add another 200 tweens.
                                       if (!updated)
                                         makeTweens();
                                       updated = true;
                                     })});
  updateAt(0);  // the onUpdate makes the first 200
  // The first 200, made at 0, end now, and so does x, whose completion makes 200 more that are due
  // at 200 ms.
  updateAt(100);
  EXPECT_EQ(completions, 200);
  EXPECT_EQ(engine.activeCount(), 201u);  // y, and the 200 the completion of x made
  // By 300 ms both y and the second 200 have passed their end at 200 ms.
  updateAt(300);
  EXPECT_EQ(completions, 400);
  EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(TweenCompletion, KillAllInsideACompletionStopsWhatWasDueWithIt) {
  auto target = PropertyBag::make({{"x", 0}, {"y", 0}, {"z", 0}});
  std::vector<std::string> ran;
  engine.to(
      target, 0.1, {{"x", 1}},
      {.onComplete = call([&] {
         ran.push_back("x");
         // Removes y and the delayed call, due at the same 100 ms, and z, due at 150 ms within the
         // same update. The tween made on the next line comes after the kill and survives it.
         engine.killAll();
         engine.to(target, 0.1, {{"x", 2}}, {.onComplete = call([&] { ran.push_back("new"); })});
       })});
  engine.to(target, 0.1, {{"y", 1}}, {.onComplete = call([&] { ran.push_back("y"); })});
  engine.delayedCall(0.1, call([&] { ran.push_back("call"); }));
  engine.to(target, 0.15, {{"z", 1}}, {.onComplete = call([&] { ran.push_back("z"); })});
  updateAt(0);
  updateAt(150);
  EXPECT_EQ(ran, (std::vector<std::string>{"x"}));
  // The new tween runs from 100 to 200 ms, so it was unfinished at 150 ms and is complete here.
  updateAt(300);
  EXPECT_EQ(ran, (std::vector<std::string>{"x", "new"}));
  EXPECT_EQ((*target)["x"], 2);
}

}  // namespace
}  // namespace platform
