/*
 * Checks that a click on an active button arrives as one CLICKED event, whether the pointer's
 * target is the button itself or a child. withFace() builds a button with a child clip, show()
 * puts it in a parent on the stage and counts events at both levels, and click() sends a press and
 * a release at the same point. The parent's counter has to stay at 0, since CLICKED must not
 * bubble.
 */
#include <gtest/gtest.h>

#include "platform/display/Factory.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace vellin {
namespace {

using platform::Factory;
using toolkit::ButtonEvent;

// A 100 x 100 button face with a child clip that takes input of its own.
template <class Button>
std::shared_ptr<Button> withFace() {
  auto button = Factory::make<Button>();
  button->addChild(platform::testing::boxed(100, 100, "face"));
  return button;
}

class ClickButtonTest : public ::testing::Test {
 protected:
  // Puts the button in a parent on the stage and counts the clicks it sends, and those that
  // reach the parent.
  void show(const std::shared_ptr<platform::Container>& button) {
    auto parent = Factory::make<platform::Container>();
    parent->addChild(button);
    host.stage().addChild(parent);
    button->addEventListener(ButtonEvent::CLICKED,
                             platform::Listener::function([this](platform::Event& e) {
                               ++clicks;
                               targets.push_back(e.target());
                             }));
    parent->addEventListener(ButtonEvent::CLICKED,
                             platform::Listener::function([this](platform::Event&) { ++bubbled; }));
  }
  // The default point is the middle of the 100 x 100 face.
  void click(platform::Point at = {50, 50}) {
    host.pointerDown(at);
    host.pointerUp(at);
    host.settle();
  }

  platform::HeadlessHost host;
  int clicks = 0;
  int bubbled = 0;
  // Raw pointers that own nothing; they are only compared with the button's address.
  std::vector<platform::EventDispatcher*> targets;
};

TEST_F(ClickButtonTest, ASimpleButtonSendsOneClickPerClickFromTheMomentItExists) {
  auto button = withFace<SimpleButton>();
  EXPECT_TRUE(button->isActivated());
  EXPECT_TRUE(button->handCursor());
  show(button);

  click();
  click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(bubbled, 0);
  // Its children take no input: the button is the target of the click.
  EXPECT_EQ(host.stage().pointer().targetAt({50, 50}).get(), button.get());
}

TEST_F(ClickButtonTest, ADeactivatedButtonIgnoresClicksAndActivatingTwiceListensOnce) {
  auto button = withFace<SimpleButton>();
  show(button);

  button->deactivate();
  EXPECT_FALSE(button->handCursor());
  click();
  EXPECT_EQ(clicks, 0);

  // The second activate() must not add another listener, or the one click below would be counted
  // twice.
  button->activate();
  button->activate();
  EXPECT_TRUE(button->handCursor());
  click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickButtonTest, AClickOnAChildOfAButtonWithContentIsOneClickOfTheButton) {
  auto button = withFace<ButtonWithContent>();
  show(button);
  auto face = button->childByName("face");
  // Unlike in SimpleButton, the child is the pointer's target here, so the button has to answer
  // the child's click with an event of its own that names the button as target.
  ASSERT_EQ(host.stage().pointer().targetAt({50, 50}).get(), face.get());

  click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(bubbled, 0);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0], button.get());
}

}  // namespace
}  // namespace vellin
