/*
 * Drives a toggling button with pointer presses and releases and checks its frame, its state, its
 * icon and the PRESSED events it sends. A press flips the state at once, and the event follows on
 * the release, over the button or away from it. Frames 1, 2 and 3 go with the states up, down and
 * disabled.
 */
#include "course/display/components/buttons/SolutionButton.h"

#include <gtest/gtest.h>

#include "course/tests/SmallButtonTestSupport.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/enum/states/ButtonState.h"

namespace tiravo {
namespace {

using toolkit::ButtonEvent;
using toolkit::ButtonState;
using vellin::ButtonIcon;

class SolutionButtonTest : public testing::SmallButtonFixture {
 protected:
  std::shared_ptr<SolutionButton> button =
      place<SolutionButton>("SolutionButton", ButtonEvent::PRESSED);
  // Read from button, so it must stay declared after it: members are initialised in the order of
  // declaration.
  std::shared_ptr<ButtonIcon> icon = button->getFirstChildOfType<ButtonIcon>();

  // The button's frame and state, and the tick on its one icon clip.
  void expectShowing(int frame, const ButtonState& state) {
    EXPECT_EQ(button->currentFrame(), frame);
    EXPECT_EQ(button->state(), &state);
    EXPECT_EQ(button->getFirstChildOfType<ButtonIcon>(), icon) << "the icon survives";
    EXPECT_EQ(icon->currentFrame(), 1) << "the tick";
  }
};

TEST_F(SolutionButtonTest, EachPressFlipsItAndItsReleaseOverOrAwayReportsThePress) {
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(button->isToggle());
  expectShowing(1, ButtonState::UP);

  // Two presses bring the button back up, so the second pass starts from the same state as the
  // first and only the count needs a reset.
  for (const platform::Point releaseAt : {kOver, kAway}) {
    SCOPED_TRACE(releaseAt.x);
    sent = 0;
    press();
    expectShowing(2, ButtonState::DOWN);
    EXPECT_EQ(sent, 0) << "not before the release";
    release(releaseAt);
    expectShowing(2, ButtonState::DOWN);
    EXPECT_EQ(sent, 1);

    press();
    expectShowing(1, ButtonState::UP);
    release(releaseAt);
    expectShowing(1, ButtonState::UP);
    EXPECT_EQ(sent, 2);
  }
}

TEST_F(SolutionButtonTest, DisabledItShowsFrameThreeAndIgnoresPressesUntilSetUpAgain) {
  button->setState(ButtonState::DISABLED);
  expectShowing(3, ButtonState::DISABLED);
  EXPECT_FALSE(button->handCursor());
  click();
  host().advanceFrames(3);
  expectShowing(3, ButtonState::DISABLED);
  EXPECT_EQ(sent, 0);

  button->setState(ButtonState::UP);
  expectShowing(1, ButtonState::UP);
  click();
  expectShowing(2, ButtonState::DOWN);
  EXPECT_EQ(sent, 1);
}

TEST_F(SolutionButtonTest, SetDownByItsOwnerTheNextPressBringsItUp) {
  // A state set from code sends no event: the count of 1 at the end comes from the click alone.
  button->setState(ButtonState::DOWN);
  expectShowing(2, ButtonState::DOWN);
  click();
  expectShowing(1, ButtonState::UP);
  EXPECT_EQ(sent, 1);
}

}  // namespace
}  // namespace tiravo
