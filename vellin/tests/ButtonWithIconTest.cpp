/*
 * Checks that an icon button shows the icon chosen by its type, whichever state frame the button
 * itself is on. The type's value is the frame number of the icon clip, so the art built here and
 * the two ButtonIconTypes members must agree. The remaining tests cover the icon clip alone, the
 * closed set of types, and the bounds and props a placeholder would apply.
 */
#include "vellin/display/components/buttons/ButtonWithIcon.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "course/enum/ButtonIconTypes.h"
#include "platform/display/Factory.h"
#include "platform/display/Timeline.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/host/HeadlessHost.h"
#include "toolkit/enum/states/ButtonState.h"
#include "vellin/display/components/buttons/misc/ButtonIcon.h"

namespace vellin {
namespace {

using platform::Factory;
using tiravo::ButtonIconTypes;
using toolkit::ButtonState;

// The icon clip: a tick on frame 1, an arrow on frame 2.
std::shared_ptr<const platform::Timeline> iconArt() {
  return platform::TimelineBuilder()
      .frame()
      .place(1, "tick", [] { return platform::testing::box(0, 0, 20, 20); })
      .frame()
      .place(1, "arrow", [] { return platform::testing::box(0, 0, 30, 10); })
      .build();
}

// An icon button of the course: its icon chosen by its constructor, and a symbol whose three
// state frames show a face of 100 by 100 and the one icon clip.
template <const ButtonIconTypes& type>
class IconButton : public platform::Classed<IconButton<type>, ButtonWithIcon> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.IconButton", &ButtonWithIcon::staticClassInfo());
    return info;
  }
  // The base depends on the template parameter, so the member is only found through `this`. The
  // pointer stays valid because a reference template argument names an object with static storage.
  IconButton() { this->iconType = &type; }

  static std::shared_ptr<IconButton> make() {
    // The icon is placed once and the frame is then repeated, so one clip lasts through all three
    // state frames instead of being made anew on each.
    return Factory::makeWithTimeline<IconButton>(
        platform::TimelineBuilder()
            .frame()
            .place(1, "face", [] { return platform::testing::box(0, 0, 100, 100); })
            .place(2, "icon", [] { return Factory::makeWithTimeline<ButtonIcon>(iconArt()); })
            .repeatFrame(2)
            .build());
  }
};

class ButtonWithIconTest : public ::testing::Test {
 protected:
  platform::HeadlessHost host;
};

TEST_F(ButtonWithIconTest, TheIconShowsItsTypesFrameWhicheverStateTheButtonShows) {
  // A generic lambda, since each icon type makes a separate button class. That is also why the
  // member calls below need the word `template`.
  const auto check = [this](auto button, int iconFrame) {
    SCOPED_TRACE(iconFrame);
    host.stage().addChild(button);
    const auto icon = button->template getFirstChildOfType<ButtonIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_EQ(icon->currentFrame(), iconFrame);

    host.pointerDown({50, 50});
    host.settle();
    EXPECT_EQ(button->state(), &ButtonState::DOWN);
    EXPECT_EQ(button->currentFrame(), 2);
    // Disabled while the pointer is still down, so the button goes straight from its second frame
    // to its third. The same icon object must still be there on its own frame.
    button->setState(ButtonState::DISABLED);
    host.advanceFrames(3);
    EXPECT_EQ(button->currentFrame(), 3);
    EXPECT_EQ(button->template getFirstChildOfType<ButtonIcon>(), icon);
    EXPECT_EQ(icon->currentFrame(), iconFrame);
    // Releases the pointer and clears the stage, so the second check starts unpressed and with its
    // own button alone under the pointer.
    host.pointerUp({50, 50});
    host.stage().removeChild(*button);
  };
  check(IconButton<ButtonIconTypes::TICK>::make(), 1);
  check(IconButton<ButtonIconTypes::RETURN>::make(), 2);
}

TEST_F(ButtonWithIconTest, TheIconClipStaysOnTheFrameItWasSetTo) {
  auto icon = Factory::makeWithTimeline<ButtonIcon>(iconArt());
  host.stage().addChild(icon);
  // Three steps are an odd number, so a two-frame clip that kept looping would end on the other
  // frame: 1, 2, 1, 2.
  host.advanceFrames(3);
  EXPECT_EQ(icon->currentFrame(), 1) << "the tick, until a type is set";
  icon->setType(ButtonIconTypes::RETURN);
  host.advanceFrames(3);
  EXPECT_EQ(icon->currentFrame(), 2);
}

TEST_F(ButtonWithIconTest, IconTypesAreTheTickAndTheReturnArrowAndNoOthers) {
  EXPECT_EQ(ButtonIconTypes::TICK.value, 1);
  EXPECT_EQ(ButtonIconTypes::RETURN.value, 2);
  // Caught by hand and not with EXPECT_THROW, so that the message can be compared too.
  try {
    ButtonIconTypes extra(3);
    ADD_FAILURE() << "a further member was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }
}

TEST_F(ButtonWithIconTest, APlaceholderFitsTheButtonToItsBoundsAndSetsItsDisplayProps) {
  auto button = IconButton<ButtonIconTypes::TICK>::make();
  // The face measures 100 by 100, so these bounds stretch it to double width and half height. The
  // icon lies within the face and does not add to the size.
  button->setBounds({10, 20, 200, 50});
  EXPECT_DOUBLE_EQ(button->x(), 10);
  EXPECT_DOUBLE_EQ(button->y(), 20);
  EXPECT_DOUBLE_EQ(button->width(), 200);
  EXPECT_DOUBLE_EQ(button->height(), 50);

  button->initWithParams({{"alpha", 0.5}, {"visible", false}, {"unknown", "dropped"}});
  EXPECT_DOUBLE_EQ(button->alpha(), 0.5);
  EXPECT_FALSE(button->visible());
}

}  // namespace
}  // namespace vellin
