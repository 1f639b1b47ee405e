/*
 * Checks the three ways to cancel work: killTweensOf for one target, killAll for everything, and
 * killDelayedCallsTo for one callback key. The tests queue tweens and calls, cancel some of them,
 * then run the clock well past every due time, so that anything wrongly left alive would change a
 * value or a counter.
 */
#include "platform/tween/tests/TweenFixture.h"

namespace platform {
namespace {

class TweenKill : public TweenFixture {};

// Two methods on one object let a test tell a key that covers object and method from one that
// covers the object alone.
struct Listener : Lifetime {
  int hits = 0;
  int others = 0;
  void hit() { ++hits; }
  void other() { ++others; }
};

TEST_F(TweenKill, KillTweensOfStopsThemWhereTheyStandAndLeavesDelayedCalls) {
  auto target = PropertyBag::make({{"x", 0}, {"y", 0}});
  auto other = PropertyBag::make({{"x", 0}});
  int completions = 0;
  bool called = false;
  auto counted = [&] {
    return TweenOptions{.ease = Easing::linear(), .onComplete = call([&] { ++completions; })};
  };
  engine.to(target, 1, {{"x", 100}}, counted());
  // Starts at 500 ms, so the kill at 250 ms catches it during its delay and y never leaves 0.
  engine.to(target, 1, {{"y", 100}}, {.delaySeconds = 0.5});
  engine.to(other, 1, {{"x", 100}}, counted());
  engine.delayedCall(0.8, call([&] { called = true; }));
  updateAt(0);
  updateAt(250);
  // The linear x tween has run 250 of 1000 ms and stays at 25. Its completion never runs, so the
  // single completion counted below belongs to the other target.
  engine.killTweensOf(target.get());
  EXPECT_FALSE(engine.isTweening(target.get()));
  updateAt(2000);
  EXPECT_DOUBLE_EQ((*target)["x"], 25);
  EXPECT_EQ((*target)["y"], 0);
  EXPECT_EQ((*other)["x"], 100);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(called);
}

TEST_F(TweenKill, KillAllStopsEveryTweenAndDelayedCallWithoutCallbacks) {
  auto target = PropertyBag::make({{"x", 0}, {"alpha", 1}, {"visible", 1}});
  int callbacks = 0;
  const TweenOptions counted{.ease = Easing::linear(),
                             .onComplete = call([&] { ++callbacks; }),
                             .onUpdate = call([&] { ++callbacks; })};
  engine.to(target, 1, {{"x", 100}}, counted);
  engine.to(target, 1, {{"alpha", 0}}, counted);
  engine.delayedCall(0.5, call([&] { ++callbacks; }));
  updateAt(0);
  // Drops what onUpdate counted in the update at 0, leaving only calls made after the kill.
  callbacks = 0;
  engine.killAll();
  EXPECT_EQ(engine.activeCount(), 0u);
  updateAt(2000);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ((*target)["x"], 0);
  // A fade to 0 hides its target only by reaching its end, and this one was killed first.
  EXPECT_EQ((*target)["visible"], 1);
}

TEST_F(TweenKill, KillDelayedCallsToCancelsEveryCallWithThatKeyAndNoOther) {
  Listener listener;
  const auto hit = Callback<void()>::bind(&listener, &Listener::hit);
  int functionCalls = 0;
  const auto function = call([&] { ++functionCalls; });
  auto target = PropertyBag::make({{"x", 0}});
  engine.to(target, 0.5, {{"x", 1}});
  engine.delayedCall(0.1, hit);
  // A separate Callback bound to the same object and method has the same key, so killing by
  // hit.key() cancels this one too.
  engine.delayedCall(0.2, Callback<void()>::bind(&listener, &Listener::hit));
  engine.delayedCall(0.1, Callback<void()>::bind(&listener, &Listener::other));
  engine.delayedCall(0.1, function);
  engine.delayedCall(0.3, function);
  // The body is the same as that of function, but this is another function object with its own
  // key. It is the one call that still runs and makes functionCalls 1.
  engine.delayedCall(0.1, call([&] { ++functionCalls; }));
  engine.killDelayedCallsTo(hit.key());
  engine.killDelayedCallsTo(function.key());
  updateAt(0);
  updateAt(1000);
  EXPECT_EQ(listener.hits, 0);
  EXPECT_EQ(listener.others, 1);
  EXPECT_EQ(functionCalls, 1);
  EXPECT_EQ((*target)["x"], 1);
}

TEST_F(TweenKill, DelayedCallsOfTheSameCallbackNeverReplaceOneAnother) {
  Listener listener;
  engine.delayedCall(0.1, Callback<void()>::bind(&listener, &Listener::hit));
  engine.delayedCall(0.1, Callback<void()>::bind(&listener, &Listener::hit));
  engine.delayedCall(0.2, Callback<void()>::bind(&listener, &Listener::hit));
  updateAt(0);
  updateAt(500);
  // Two calls at 100 ms and one at 200 ms give three hits, although all share one key.
  EXPECT_EQ(listener.hits, 3);
}

}  // namespace
}  // namespace platform
