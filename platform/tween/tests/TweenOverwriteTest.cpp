/*
 * Checks what a new tween does to earlier ones of the same target. If they share a property, the
 * earlier tween ends as a whole where it stands, without its completion; if they share none, both
 * run on. This is settled when engine.to is called, even if the new tween has a delay, so the
 * tests make the second tween at a chosen time and read the values afterwards.
 */
#include "platform/tween/tests/TweenFixture.h"

namespace platform {
namespace {

class TweenOverwrite : public TweenFixture {
 protected:
  // The counter is captured by reference, so it must outlive each callback that can still run.
  Callback<void()> count(int& completions) {
    return call([&completions] { ++completions; });
  }
  const Ease linear = Easing::linear();
};

TEST_F(TweenOverwrite, EndsTheWholeEarlierTweenWhenAnyPropertyIsShared) {
  auto target = PropertyBag::make({{"scaleX", 1}, {"alpha", 1}, {"y", 0}, {"visible", 1}});
  int earlier = 0, later = 0;
  engine.to(target, 1, {{"scaleX", 2}, {"alpha", 0}},
            {.ease = linear, .onComplete = count(earlier)});
  updateAt(0);
  updateAt(500);
  // Only alpha is shared, yet scaleX stops too, at 1 + 500 / 1000 = 1.5.
  engine.to(target, 0.5, {{"y", 10}, {"alpha", 0.5}}, {.onComplete = count(later)});
  updateAt(2000);
  EXPECT_DOUBLE_EQ((*target)["scaleX"], 1.5);  // stands where it was
  EXPECT_EQ((*target)["y"], 10);
  EXPECT_EQ((*target)["alpha"], 0.5);
  EXPECT_EQ((*target)["visible"], 1);  // the ended fade to 0 never hides it
  EXPECT_EQ(earlier, 0);
  EXPECT_EQ(later, 1);
}

TEST_F(TweenOverwrite, TweensOfOtherPropertiesOrOtherTargetsRunOn) {
  auto target = PropertyBag::make({{"x", 0}, {"y", 0}});
  auto other = PropertyBag::make({{"x", 0}});
  int completions = 0;
  engine.to(target, 1, {{"x", 10}}, {.onComplete = count(completions)});
  engine.to(other, 1, {{"x", 30}}, {.onComplete = count(completions)});
  updateAt(0);
  updateAt(500);
  // Runs from 500 to 700 ms beside the two x tweens, which end at 1000 ms.
  engine.to(target, 0.2, {{"y", 20}}, {.onComplete = count(completions)});
  updateAt(1000);
  EXPECT_EQ((*target)["x"], 10);
  EXPECT_EQ((*target)["y"], 20);
  EXPECT_EQ((*other)["x"], 30);
  EXPECT_EQ(completions, 3);
}

TEST_F(TweenOverwrite, HappensWhenTheNewTweenIsMadeNotWhenItStarts) {
  auto target = PropertyBag::make({{"x", 0}});
  engine.to(target, 1, {{"x", 100}}, {.ease = linear});
  updateAt(0);
  updateAt(200);
  // Made at 200 ms with a 500 ms delay, so it starts at 700 ms from x = 20. At 950 ms it is
  // halfway to 0, which gives 10.
  engine.to(target, 0.5, {{"x", 0}}, {.ease = linear, .delaySeconds = 0.5});
  updateAt(500);
  EXPECT_DOUBLE_EQ((*target)["x"], 20);  // stopped at 200 ms, waiting for the new one
  updateAt(950);
  EXPECT_DOUBLE_EQ((*target)["x"], 10);  // the new one runs from where it stopped
}

TEST_F(TweenOverwrite, EndsAnEarlierTweenStillWaitingForItsDelay) {
  auto target = PropertyBag::make({{"x", 0}});
  int earlier = 0;
  engine.to(target, 0.1, {{"x", 100}}, {.delaySeconds = 0.5, .onComplete = count(earlier)});
  // Had the earlier tween survived, it would start at 500 ms and take x on to 100 after this one
  // had set 5.
  engine.to(target, 0.1, {{"x", 5}});
  updateAt(0);
  updateAt(2000);
  EXPECT_EQ((*target)["x"], 5);
  EXPECT_EQ(earlier, 0);
}

}  // namespace
}  // namespace platform
