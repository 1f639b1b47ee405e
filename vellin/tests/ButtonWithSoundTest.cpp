/*
 * Clicks sound buttons on a headless stage and follows what the mixer plays and how far each sound
 * has got. Buttons are made through the class registry by their catalogue name, as the engine's
 * content does, and are set up from props. Time moves only when a test advances the host, so
 * positions can be compared to the millisecond. The AudioManager is reached through static calls
 * and shared by the buttons, which is how one button's click can stop another's sound.
 */
#include "vellin/display/components/buttons/ButtonWithSound.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "course/library/Library.h"
#include "platform/display/Factory.h"
#include "platform/display/tests/DisplayTestSupport.h"
#include "platform/movie/ClassRegistry.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/RefreshManager.h"

namespace vellin {
namespace {

// Sound buttons of 100 by 100 side by side on the stage, the n-th at x = 100 n, each with a
// sound of the shown activity: "long.mp3" of 3 s and "short.mp3" of 500 ms.
class ButtonWithSoundTest : public testing::SoundFixture {
 protected:
  ButtonWithSoundTest() {
    writeSound(std::string(kActivityFolder) + "long.mp3", 3000);
    writeSound(std::string(kActivityFolder) + "short.mp3", 500);
    // Has to come before the first `place`, which asks the registry for the class by name.
    registerEngineClasses(registry_);
  }

  // A button made by the engine's catalogue name, set up with the props, on the stage.
  std::shared_ptr<ButtonWithSound> place(const nlohmann::json& props) {
    auto button = std::dynamic_pointer_cast<ButtonWithSound>(
        registry_.make(tiravo::Library::BUTTON_WITH_SOUND));
    // Uses the number of children before this button is added: the first goes to x 0, the second
    // to x 100. Removing a button frees its place for the next one.
    button->setX(100.0 * host().stage().numChildren());
    button->addChildren({platform::testing::boxed(100, 100, "face")});
    button->initWithParams(props);
    // One counter serves all the buttons of a test, so its value is the total of their clicks.
    button->addEventListener(toolkit::ButtonEvent::CLICKED,
                             platform::Listener::function([this](platform::Event&) { ++clicks; }));
    host().stage().addChild(button);
    return button;
  }
  void click(const ButtonWithSound& button) {
    const platform::Point at{button.x() + 50, 50};
    host().pointerDown(at);
    host().pointerUp(at);
    host().settle();
  }
  static double position(const std::string& name) { return AudioManager::getPositionOfSound(name); }

  platform::ClassRegistry registry_;
  int clicks = 0;
};

TEST_F(ButtonWithSoundTest, ASecondClickRestartsTheSoundFromItsBeginningAndNeverStopsIt) {
  auto button = place({{"sound", "long.mp3"}});
  click(*button);
  EXPECT_EQ(mixer().playingCount(), 1);
  host().advanceBy(1000);
  EXPECT_DOUBLE_EQ(position("long.mp3"), 1000);

  click(*button);
  EXPECT_EQ(mixer().playingCount(), 1);
  EXPECT_DOUBLE_EQ(position("long.mp3"), 0);
  // The 3000 ms are counted from the second click. Had that click been ignored, the sound would
  // have ended 2000 ms after it, and this check would find nothing playing.
  host().advanceBy(2999);
  EXPECT_EQ(mixer().playingCount(), 1) << "heard to its end from the second click";
  host().advanceBy(1);
  EXPECT_EQ(mixer().playingCount(), 0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonWithSoundTest, AClickBeforeTheSoundHasLoadedStartsItOnceFromItsBeginning) {
  auto button = place({{"sound", "short.mp3"}});
  // Does not use `click`, which settles after each release: here both clicks come before the host
  // settles, while the sound is still to be loaded.
  for (int i = 0; i < 2; ++i) {
    host().pointerDown({50, 50});
    host().pointerUp({50, 50});
  }
  host().settle();
  EXPECT_EQ(mixer().playingCount(), 1);
  EXPECT_DOUBLE_EQ(position("short.mp3"), 0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonWithSoundTest, AClickStopsTheSoundOfAnotherButton) {
  auto word = place({{"sound", "long.mp3"}});
  auto letter = place({{"sound", "short.mp3"}});
  click(*word);
  host().advanceBy(200);
  // The long sound stands at 200 ms when this click stops it. The next 100 ms therefore move only
  // the short sound.
  click(*letter);
  host().advanceBy(100);
  EXPECT_EQ(mixer().playingCount(), 1);
  EXPECT_DOUBLE_EQ(position("long.mp3"), 200) << "stopped where the other click found it";
  EXPECT_DOUBLE_EQ(position("short.mp3"), 100);
}

TEST_F(ButtonWithSoundTest, DeactivatingRefreshingOrDestroyingTheButtonSilencesIt) {
  const std::pair<const char*, std::function<void(ButtonWithSound&)>> cases[] = {
      {"deactivate", [](ButtonWithSound& b) { b.deactivate(); }},
      {"deactivate when inactive",
       [this](ButtonWithSound& b) {
         // The first call leaves the button inactive. The same sound is then loaded directly
         // through the AudioManager, and the second call must silence it although the button has
         // nothing left to deactivate.
         b.deactivate();
         AudioManager::loadSound("long.mp3");
         host().settle();
         b.deactivate();
       }},
      {"refresh button", [](ButtonWithSound&) { RefreshManager::refreshRequest(); }},
      {"destroy", [](ButtonWithSound& b) { b.destroy(); }},
  };
  for (const auto& [name, silence] : cases) {
    SCOPED_TRACE(name);
    auto button = place({{"sound", "long.mp3"}});
    click(*button);
    host().settle();
    ASSERT_EQ(mixer().playingCount(), 1);
    silence(*button);
    host().settle();
    EXPECT_EQ(mixer().playingCount(), 0);
    // The cases share one fixture. Removing the button lets the next stand at x 0 again, and
    // clearing the AudioManager keeps this case's sound out of the next.
    host().stage().removeChild(*button);
    AudioManager::clear();
  }
}

// The CLICKED event must not depend on a sound being found: both buttons count, one set up with no
// sound and one naming a file that was not written.
TEST_F(ButtonWithSoundTest, WithoutASoundOrWithAMissingFileTheClickIsStillSent) {
  auto silent = place(nlohmann::json::object());
  auto missing = place({{"sound", "missing.mp3"}});
  click(*silent);
  EXPECT_EQ(AudioManager::getSound(""), nullptr) << "no sound is asked for";
  click(*missing);
  host().advanceBy(100);
  EXPECT_EQ(mixer().playingCount(), 0);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace vellin
