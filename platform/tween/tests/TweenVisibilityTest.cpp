/*
 * Checks how tweens of alpha drive the visible property. A fade up from a hidden 0 sets it to 1
 * when the tween starts, after any delay, and a fade that reaches 0 sets it to 0 before the
 * completion runs. Other tweens leave it as it was.
 */
#include "platform/tween/tests/TweenFixture.h"

namespace platform {
namespace {

class TweenVisibility : public TweenFixture {};

TEST_F(TweenVisibility, FadeInShowsTheTargetWhenItStarts) {
  auto target = PropertyBag::make({{"alpha", 0}, {"visible", 0}});
  engine.to(target, 0.5, {{"alpha", 1}}, {.delaySeconds = 0.2});
  updateAt(0);
  updateAt(150);
  EXPECT_EQ((*target)["visible"], 0);
  // Exactly the end of the delay: the target is shown while alpha is still 0.
  updateAt(200);
  EXPECT_EQ((*target)["visible"], 1);
  EXPECT_EQ((*target)["alpha"], 0);
}

TEST_F(TweenVisibility, FadeOutHidesTheTargetWhenItEndsBeforeItsCompletion) {
  auto target = PropertyBag::make({{"alpha", 1}, {"visible", 1}});
  // Neither 0 nor 1, so a completion that never ran cannot pass for a hidden target.
  double visibleAtCompletion = -1;
  engine.to(target, 0.5, {{"alpha", 0}},
            {.onComplete = call([&] { visibleAtCompletion = (*target)["visible"]; })});
  updateAt(0);
  updateAt(400);
  EXPECT_EQ((*target)["visible"], 1);
  updateAt(500);
  EXPECT_EQ(visibleAtCompletion, 0);
}

TEST_F(TweenVisibility, OtherTweensLeaveVisibilityAlone) {
  auto partial = PropertyBag::make({{"alpha", 1}, {"visible", 1}});
  auto killed = PropertyBag::make({{"alpha", 1}, {"visible", 1}});
  auto hidden = PropertyBag::make({{"x", 0}, {"alpha", 0}, {"visible", 0}});
  // Three cases that must not touch visible: a fade that ends above 0, a fade to 0 killed at 250
  // ms, and a move of a hidden target.
  engine.to(partial, 0.5, {{"alpha", 0.2}});
  engine.to(killed, 0.5, {{"alpha", 0}});
  engine.to(hidden, 0.5, {{"x", 10}});
  updateAt(0);
  updateAt(250);
  engine.killTweensOf(killed.get());
  updateAt(1000);
  EXPECT_EQ((*partial)["visible"], 1);
  EXPECT_EQ((*killed)["visible"], 1);
  EXPECT_EQ((*hidden)["visible"], 0);
}

}  // namespace
}  // namespace platform
