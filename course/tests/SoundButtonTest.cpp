/*
 * Checks that a sound button shows the look it is asked for without playing through its frames,
 * and that a click counts only while the button is active. The looks are frames 1 and 2, chosen by
 * setFrame or by the "frame" param.
 */
#include "course/display/components/buttons/SoundButton.h"

#include <gtest/gtest.h>

#include "course/tests/SmallButtonTestSupport.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace tiravo {
namespace {

using toolkit::ButtonEvent;

class SoundButtonTest : public testing::SmallButtonFixture {};

TEST_F(SoundButtonTest, MadeItShowsItsFirstLookAndFrameShowsTheLookAskedForStopped) {
  EXPECT_EQ(make<SoundButton>("SoundButton")->currentFrame(), 1);
  auto button = place<SoundButton>("SoundButton", ButtonEvent::CLICKED);
  host().advanceFrames(3);
  EXPECT_EQ(button->currentFrame(), 1) << "its looks do not play";

  button->setFrame(2);
  host().advanceFrames(3);
  EXPECT_EQ(button->currentFrame(), 2);

  button->initWithParams({{"frame", 1}});
  host().advanceFrames(3);
  EXPECT_EQ(button->currentFrame(), 1) << "props set it by name";
}

TEST_F(SoundButtonTest, AClickSendsBtnClickedOnlyWhileActive) {
  auto button = place<SoundButton>("SoundButton", ButtonEvent::CLICKED);
  // sentAfterClick is a running total: the click on the inactive button leaves it at 1, and the
  // one after activating again makes it 2.
  const struct {
    bool active;
    int sentAfterClick;
  } steps[] = {{true, 1}, {false, 1}, {true, 2}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.active);
    if (step.active) {
      button->activate();
    } else {
      button->deactivate();
    }
    EXPECT_EQ(button->handCursor(), step.active);
    click();
    EXPECT_EQ(sent, step.sentAfterClick);
  }
  button->setFrame(2);
  click();
  EXPECT_EQ(sent, 3) << "either look is clicked";
}

}  // namespace
}  // namespace tiravo
