#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/containers/exercises/color/ColorButton.h"
#include "course/containers/exercises/color/ColorButtonWithContent.h"
#include "course/containers/exercises/color/ColorExercise.h"
#include "course/containers/exercises/color/ColorExerciseWithID.h"
#include "course/containers/exercises/color/ColorExerciseWithSolution.h"
#include "course/containers/exercises/color/ColorPalette.h"
#include "course/containers/exercises/color/ColorableObject.h"
#include "course/containers/exercises/color/ColorableObjectWithID.h"
#include "course/containers/exercises/multiplechoice/MChoice.h"
#include "course/containers/exercises/multiplechoice/MChoiceExercise.h"
#include "course/containers/exercises/multiplechoice/MChoiceSentence.h"
#include "course/containers/exercises/tap/TapAnswer.h"
#include "course/containers/exercises/tap/TapAnswerWithSound.h"
#include "course/containers/exercises/tap/TapSlot.h"
#include "course/containers/exercises/tap/TapTap.h"
#include "course/library/Library.h"
#include "platform/display/Factory.h"
#include "toolkit/events/MediaPlayerEvent.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/display/components/buttons/ButtonWithIcon.h"
#include "vellin/tests/PlaceholderTestSupport.h"
#include "vellin/tests/ScreenTestSupport.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/AudioManager.h"
#include "vellin/utils/RefreshManager.h"

namespace tiravo::testing {

// The exercises' tick: a toggle with the tick icon, placed under the catalogue's name.
class TickButton : public platform::Classed<TickButton, vellin::ButtonWithIcon> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info(Library::SOLUTION_BUTTON,
                                          &vellin::ButtonWithIcon::staticClassInfo());
    return info;
  }
  TickButton() {
    _isToggle = true;
    iconType = &ButtonIconTypes::TICK;
  }
};

// A placeholder symbol named `name`: its drawing of w by h, then `children` (placements from
// depth 2), and its setup for `kind`; `extra` adds keys to the setup call (such as props).
inline std::string placeholder(const std::string& name, const std::string& kind,
                               const std::string& extra = "", const std::string& children = "",
                               double w = 80, double h = 80) {
  return ", \"" + name + R"(": {"class": "vellin.library.Placeholder", "frames": [{"place": [
    {"depth": 1, "shape": )" +
         vellin::testing::rectangle(w, h) + "}" + children +
         R"(], "script": [{"call": "setup", "kind": ")" + kind + "\"" + extra + "}]}]}";
}

// A placement of the symbol at (x, y), as one of a placeholder's children.
inline std::string at(int depth, const std::string& symbol, double x, double y) {
  return ", {\"depth\": " + std::to_string(depth) + R"(, "symbol": ")" + symbol + R"(", "x": )" +
         platform::testing::num(x) + R"(, "y": )" + platform::testing::num(y) + "}";
}

// The look of a choice or an answer: a clip of 80 by 80, unmarked on frame 1, marked on 2.
inline const char* const kLook = R"(, "Look": {"frames": [
    {"place": [{"depth": 1, "shape": [{"fill": {"color": "#3366CC"}},
      {"path": "M 0 0 L 80 0 L 80 80 L 0 80 L 0 0"}]}]},
    {"place": [{"depth": 1, "shape": [{"fill": {"color": "#33CC66"}},
      {"path": "M 0 0 L 80 0 L 80 80 L 0 80 L 0 0"}]}]}]})";

// The solution button's placeholder symbol "Tick", of 100 by 100.
inline std::string tickPlaceholder() {
  return placeholder("Tick", Library::SOLUTION_BUTTON, "", "", 100, 100);
}

// The page audio player: it counts the requests to stop, and sends "startedPlaying" when told.
class PagePlayer : public platform::Classed<PagePlayer, toolkit::CoreMC>,
                   public vellin::IAudioPlayer {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.PagePlayer", &toolkit::CoreMC::staticClassInfo());
    return info;
  }
  void playAudio() override {
    toolkit::MediaPlayerEvent started(toolkit::MediaPlayerEvent::STARTED_PLAYING);
    dispatchEvent(started);
  }
  void pauseAudio() override {}
  void stopAudio() override { ++stops; }
  void setSource(const std::string&) override {}
  std::int32_t progress() const override { return 0; }

  int stops = 0;
};

// An activity of unit 3 shown on the stage with the test library loaded, the exercises'
// classes and the tick registered, the global "correct.mp3" (300 ms) and "wrong.mp3" (200 ms),
// and the page audio player. A sound's length tells which file is heard.
class ExerciseTest : public vellin::testing::LibraryTest {
 protected:
  static constexpr int kCorrectMs = 300;
  static constexpr int kWrongMs = 200;

  void SetUp() override {
    LibraryTest::SetUp();
    registry_.registerByOwnNames<
        MChoice, MChoiceSentence, MChoiceExercise, TapAnswer, TapAnswerWithSound, TapSlot, TapTap,
        ColorPalette, ColorButton, ColorButtonWithContent, ColorableObject, ColorableObjectWithID,
        ColorExercise, ColorExerciseWithSolution, ColorExerciseWithID, TickButton>();
    registry_.linkTimeline(Library::SOLUTION_BUTTON, vellin::testing::buttonArt());
    // A swatch per colour, 60 by 60.
    registry_.linkTimeline(
        Library::COLOR_BUTTON,
        platform::TimelineBuilder()
            .frame()
            .place(1, "swatch", [] { return platform::testing::box(0, 0, 60, 60); })
            .repeatFrame(5)
            .build());
    vellin::AppPropsManager::setProp(vellin::CommonProps::PATH_TO_ROOT, "app:");
    vellin::AppPropsManager::setProp(vellin::CommonProps::CURRENT_SWF_PATH,
                                     "externalSWF/{Unit 3}/Activity 3/root.movie");
    globalSound("correct.mp3", kCorrectMs);
    globalSound("wrong.mp3", kWrongMs);
    // The player's sound is listed, so that every stop of all sounds reaches the player.
    vellin::AudioManager::setAudioPlayer(player_);
    sound("page.mp3", 5000);
    vellin::AudioManager::loadSound("page.mp3", false, false, false, /*belongsToPlayer=*/true);
    loadLibrary();
  }

  // A sound of the shown activity, of `ms` milliseconds.
  void sound(const std::string& name, int ms) {
    write("course/assets/sounds/{Unit 3}/Activity 3/" + name,
          vellin::testing::wavOf(host_->mixer().format(), ms));
  }
  void globalSound(const std::string& name, int ms) {
    write("course/assets/sounds/" + name, vellin::testing::wavOf(host_->mixer().format(), ms));
  }

  // Shows a page holding the placements, beside the symbols, as a content movie shows it.
  void showPage(const std::string& placements, const std::string& symbols) {
    auto movie = showMovie(R"({"version": 1, "root": "Book", "symbols": {
      "Book": {"frames": [{}, {"place": [{"depth": 1, "symbol": "Page", "name": "page"}]}]},
      "Page": {"class": "vellin.display.components.Page", "frames": [{"place": [)" +
                           placements.substr(2) + "]}]}" + symbols + "}}");
    movie->gotoAndStop(2);
    page_ = std::static_pointer_cast<platform::Container>(movie->childByName("page"));
    host_->settle();
    ASSERT_TRUE(errors_.empty()) << errors_.front();
  }

  // The page's objects of the class, in display order.
  template <class T>
  std::vector<std::shared_ptr<T>> all() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& object : platform::subtreeOf(page_)) {
      if (auto typed = std::dynamic_pointer_cast<T>(object))
        found.push_back(typed);
    }
    return found;
  }
  template <class T>
  std::shared_ptr<T> the() const {
    auto found = all<T>();
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? nullptr : found.front();
  }

  // A press and a release at the middle of the object, and the turn that follows.
  void tap(const platform::DisplayObject& object) {
    const auto box = object.bounds(nullptr);
    const platform::Point middle{box.x + box.width / 2, box.y + box.height / 2};
    host_->pointerDown(middle);
    host_->pointerUp(middle);
    host_->settle();
  }
  void advance(double ms) { host_->advanceBy(ms); }

  // Lets the sounds play out one after the other, each of the given length, heard alone; then
  // nothing more is heard.
  void expectHeard(const std::vector<int>& lengths) {
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      SCOPED_TRACE("sound " + std::to_string(i + 1) + " of " + std::to_string(lengths[i]) + " ms");
      EXPECT_EQ(playing(), 1);
      advance(lengths[i] - 1);
      EXPECT_EQ(playing(), 1) << "shorter than expected";
      advance(1);
    }
    EXPECT_EQ(playing(), 0) << "longer than expected";
    advance(2000);
    EXPECT_EQ(playing(), 0) << "something followed";
  }
  int playing() { return host_->mixer().playingCount(); }
  std::shared_ptr<TickButton> tick() const { return the<TickButton>(); }
  int tickFrame() const { return tick()->currentFrame(); }

  std::shared_ptr<PagePlayer> player_ = platform::Factory::make<PagePlayer>();
  std::shared_ptr<platform::Container> page_;
};

}  // namespace tiravo::testing
