/*
 * Checks the return button's arrow icon and its clicks, the first by moving the button through its
 * states, the second by pressing and releasing it while CLICKED events are counted.
 */
#include "course/display/components/buttons/ReturnButton.h"

#include <gtest/gtest.h>

#include "course/tests/SmallButtonTestSupport.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/enum/states/ButtonState.h"

namespace tiravo {
namespace {

using toolkit::ButtonEvent;
using toolkit::ButtonState;
using vellin::ButtonIcon;

class ReturnButtonTest : public testing::SmallButtonFixture {};

TEST_F(ReturnButtonTest, ItShowsTheArrowFromWhenItReachesTheStageWhateverItsState) {
  auto button = make<ReturnButton>("ReturnButton");
  const auto icon = button->getFirstChildOfType<ButtonIcon>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->currentFrame(), 1) << "not chosen before the stage";
  host().stage().addChild(button);
  EXPECT_EQ(icon->currentFrame(), 2);

  // The state's value doubles as the frame number the button must show, while its icon stays the
  // same object on frame 2.
  for (const ButtonState* state : {&ButtonState::DOWN, &ButtonState::DISABLED, &ButtonState::UP}) {
    button->setState(*state);
    host().advanceFrames(2);
    EXPECT_EQ(button->currentFrame(), state->value);
    EXPECT_EQ(button->getFirstChildOfType<ButtonIcon>(), icon);
    EXPECT_EQ(icon->currentFrame(), 2);
  }
}

TEST_F(ReturnButtonTest, EachPressAndReleaseSendsOneClickAndEndsUp) {
  auto button = place<ReturnButton>("ReturnButton", ButtonEvent::CLICKED);
  EXPECT_FALSE(button->isToggle());
  int clicks = 0;
  for (const platform::Point releaseAt : {kOver, kAway, kOver}) {
    // The trace also advances the counter, so the checks below depend on it: on the first pass
    // clicks becomes 1, and sent must be 0 before the release and 1 after it.
    SCOPED_TRACE(++clicks);
    press();
    EXPECT_EQ(button->currentFrame(), 2);
    EXPECT_EQ(sent, clicks - 1) << "not before the release";
    release(releaseAt);
    EXPECT_EQ(sent, clicks);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_EQ(button->state(), &ButtonState::UP);
  }
}

}  // namespace
}  // namespace tiravo
