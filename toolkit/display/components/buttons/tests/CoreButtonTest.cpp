/*
 * Drives a button with simulated pointer input on a headless stage and checks the frame it shows,
 * the state it holds and the events it sends. onStage builds a button from three-frame art,
 * attaches the recording listeners and then adds it to the stage, where the stage hook makes it UP
 * and active. press and release feed one pointer event and settle the host, so the result can be
 * checked on the next line. Each entry in the record joins the event type with the state at the
 * moment of sending, which shows that the state changes before the event goes out.
 */
#include <gtest/gtest.h>

#include "platform/display/Factory.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/display/components/buttons/CoreButton.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace toolkit {
namespace {

using platform::Factory;

// The smallest subclass that can be made: it adds only a class record of its own, because the
// factory refuses the abstract base.
class PlainButton : public platform::Classed<PlainButton, CoreButton> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.PlainButton", &CoreButton::staticClassInfo());
    return info;
  }
};

class ToggleButton : public platform::Classed<ToggleButton, CoreButton> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.ToggleButton", &CoreButton::staticClassInfo());
    return info;
  }
  // Runs after the base's members are set up, so it replaces their false default before the first
  // press can read it.
  ToggleButton() { _isToggle = true; }
};

// Three frames (up, down, disabled) of a 100 x 100 box, with a child clip that would take
// input of its own.
std::shared_ptr<const platform::Timeline> buttonArt() {
  auto face = [] { return platform::testing::boxed(100, 100); };
  // One laid-out frame repeated twice gives 1 + 2 = 3 frames. They look alike, so the tests tell
  // states apart by frame number.
  return platform::TimelineBuilder().frame().place(1, "face", face).repeatFrame(2).build();
}

class CoreButtonTest : public ::testing::Test {
 protected:
  template <class T>
  std::shared_ptr<T> onStage() {
    auto button = Factory::makeWithTimeline<T>(buttonArt());
    listen(*button);
    host.stage().addChild(button);
    return button;
  }
  void listen(CoreButton& button) {
    for (const char* type : {ButtonEvent::CLICKED, ButtonEvent::PRESSED}) {
      button.addEventListener(type,
                              platform::Listener::function([this, &button](platform::Event& e) {
                                // The button is captured by reference, because a shared pointer
                                // held by the button's own listener would keep the button alive
                                // through itself.
                                sent.push_back(e.type() + " " + button.state()->toString());
                              }));
    }
  }
  void press(platform::Point at = {50, 50}) {
    host.pointerDown(at);
    host.settle();
  }
  void release(platform::Point at = {50, 50}) {
    host.pointerUp(at);
    host.settle();
  }

  platform::HeadlessHost host;
  std::vector<std::string> sent;
};

TEST_F(CoreButtonTest, TheBaseButtonItselfIsAbstract) {
  EXPECT_THROW(Factory::make<CoreButton>(), platform::AbstractClassError);
}

TEST_F(CoreButtonTest, PressAndReleaseFollowTheStateTable) {
  struct Step {
    const char* action;  // "press", "release", "releaseOutside"
    int frame;           // shown afterwards
    std::vector<std::string> sent;
  };
  struct Case {
    bool toggle;
    std::vector<Step> steps;
  };
  // The toggle flips on the press: 1 to 2, then 2 back to 1. The release leaves the frame alone
  // and reports the state already reached.
  const std::vector<Case> cases{
      {false,
       {{"press", 2, {}},
        {"release", 1, {"btnClicked 1"}},
        {"press", 2, {}},
        {"releaseOutside", 1, {"btnClicked 1"}}}},
      {true,
       {{"press", 2, {}},
        {"release", 2, {"btnPressed 2"}},
        {"press", 1, {}},
        {"releaseOutside", 1, {"btnPressed 1"}},
        {"press", 2, {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toggle ? "toggle" : "plain");
    std::shared_ptr<CoreButton> button;
    if (c.toggle) {
      button = onStage<ToggleButton>();
    } else {
      button = onStage<PlainButton>();
    }
    EXPECT_EQ(button->currentFrame(), 1);
    for (const auto& step : c.steps) {
      SCOPED_TRACE(step.action);
      // Emptied before each step, so an expectation covers only what that step sent.
      sent.clear();
      if (step.action == std::string("press")) {
        press();
      } else if (step.action == std::string("release")) {
        release();
      } else {
        // The point lies outside the 100 x 100 box, so the button has to hear this release without
        // being under the pointer.
        host.pointerMove({300, 300});
        release({300, 300});
      }
      EXPECT_EQ(button->currentFrame(), step.frame);
      // State values equal frame numbers, so one table column checks both.
      EXPECT_EQ(button->state()->value, step.frame);
      EXPECT_EQ(sent, step.sent);
    }
    // Both cases use one stage and the same spot, so the first button makes room for the next.
    host.stage().removeChild(*button);
  }
}

TEST_F(CoreButtonTest, TheButtonAsAWholeIsTheTargetOfEveryPress) {
  auto button = onStage<PlainButton>();
  // The child clip lies under this point too; the button is the target because its constructor
  // turns input to the children off.
  EXPECT_EQ(host.stage().pointer().targetAt({50, 50}), button);
  EXPECT_TRUE(button->handCursor());
}

TEST_F(CoreButtonTest, ADisabledButtonIgnoresTheReleaseOfAnEarlierPress) {
  auto button = onStage<PlainButton>();
  press();
  // Disabling in mid-press also drops the release listeners, so the release below sends nothing.
  button->setState(ButtonState::DISABLED);
  EXPECT_EQ(button->currentFrame(), 3);
  EXPECT_FALSE(button->handCursor());
  release();
  press();
  release();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(button->currentFrame(), 3);

  button->setState(ButtonState::UP);
  press();
  release();
  EXPECT_EQ(sent, std::vector<std::string>{"btnClicked 1"});
}

TEST_F(CoreButtonTest, TheSameStateAgainChangesNothingEvenAfterADirectDeactivation) {
  auto button = onStage<PlainButton>();
  // This leaves the state at UP, so the next call finds nothing to change and does not activate
  // the button again.
  button->deactivate();
  button->setState(ButtonState::UP);
  press();
  release();
  EXPECT_TRUE(sent.empty()) << "still inactive: the state did not change";
  EXPECT_FALSE(button->isActivated());

  button->setState(ButtonState::DOWN);
  EXPECT_TRUE(button->isActivated());
  EXPECT_EQ(button->currentFrame(), 2);
}

TEST_F(CoreButtonTest, AButtonIsUpAndActiveOnceItReachesTheStageWhateverItWasBefore) {
  auto button = Factory::makeWithTimeline<ToggleButton>(buttonArt());
  EXPECT_EQ(button->state(), nullptr);
  button->setState(ButtonState::DISABLED);
  host.stage().addChild(button);
  // Compares addresses, so the button must hold the shared UP object and not an equal copy.
  EXPECT_EQ(button->state(), &ButtonState::UP);
  EXPECT_EQ(button->currentFrame(), 1);
  EXPECT_TRUE(button->isActivated());
}

}  // namespace
}  // namespace toolkit
