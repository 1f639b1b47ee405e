/*
 * Puts a title bar into a home movie and checks how it resolves its mode from the movie's path and
 * how its quit button opens the quit screen. The fixture adds the movie to the application first;
 * each test then makes a bar around a recording resolver and adds it to the movie, since nothing
 * is resolved before that. Clicks and elapsed time go through the fixture, and the outcome is read
 * from the recorders and the list of open screens.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "toolkit/display/behaviours/mode/Mode.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/display/titlebar/Titlebar.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/tests/ScreenTestSupport.h"

namespace vellin {
namespace {

using testing::TestQuitScreen;

// Notes how often it was applied, and to which owner.
class RecordingMode : public toolkit::Mode {
 public:
  void apply() override { ++applied; }
  platform::DisplayObject* owner() const { return _owner.get(); }

  int applied = 0;
};

// Notes every path it is asked about and hands out a new mode for each.
class RecordingResolver : public IModeResolver {
 public:
  std::shared_ptr<toolkit::IModeBehaviour> resolveModeFromData(const std::any& data) override {
    paths.push_back(std::any_cast<std::string>(data));
    lastMode = std::make_shared<RecordingMode>();
    return lastMode;
  }

  std::vector<std::string> paths;
  std::shared_ptr<RecordingMode> lastMode;
};

// A concrete title bar whose symbol holds the quit button in its top right corner.
class ModedTitlebar : public platform::Classed<ModedTitlebar, Titlebar> {
 public:
  static constexpr platform::Point kQuit{950, 50};

  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.ModedTitlebar", &Titlebar::staticClassInfo());
    return info;
  }
  // The same recorder serves the bar and stays reachable here by its concrete type, so that a test
  // can read the paths and the last mode.
  ModedTitlebar() : resolver(std::make_shared<RecordingResolver>()) {
    modeResolver = resolver;
    quitScreenClass = TestQuitScreen::kClass;
  }

  static std::shared_ptr<const platform::Timeline> art() {
    platform::TimelineBuilder builder;
    builder.frame();
    // The button is placed 50 to the left of and above kQuit, at (900, 0), so that a click at
    // (950, 50) lands within it and not on its corner.
    testing::placeButton<QuitButton>(builder, 1, {kQuit.x - 50, kQuit.y - 50});
    return builder.build();
  }
  QuitButton& button() const { return *quitButton; }

  const std::shared_ptr<RecordingResolver> resolver;
};

// The home movie shown inside the running application; the bar under test is added to it as
// the course's content movie adds its own.
class TitlebarTest : public testing::ScreenTest<testing::ContentMovieTest> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    loadLibrary();
    writeMovie("", testing::contentMovie(1));
    movie_ = loadMovie("externalSWF/root.movie");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a null
    // movie.
    ASSERT_TRUE(movie_);
    app_->addChild(movie_);
    host_->settle();
  }

  static std::shared_ptr<ModedTitlebar> makeBar() {
    return platform::Factory::makeWithTimeline<ModedTitlebar>(ModedTitlebar::art());
  }
  std::shared_ptr<ModedTitlebar> showBar() {
    auto bar = makeBar();
    movie_->addChild(bar);
    return bar;
  }

  std::shared_ptr<testing::TestSWF> movie_;
};

TEST_F(TitlebarTest, TheHomeMoviesBarTakesTheModeResolvedFromItsPathOnReachingTheStage) {
  const auto bar = makeBar();
  EXPECT_TRUE(bar->resolver->paths.empty()) << "nothing is resolved off the stage";

  movie_->addChild(bar);
  EXPECT_EQ(bar->resolver->paths, std::vector<std::string>{"externalSWF/root.movie"});
  ASSERT_TRUE(bar->resolver->lastMode);
  EXPECT_EQ(bar->resolver->lastMode->owner(), bar.get());
  EXPECT_EQ(bar->resolver->lastMode->applied, 1);

  movie_->removeChild(*bar);
  movie_->addChild(bar);
  EXPECT_EQ(bar->resolver->paths.size(), 1u) << "a bar chooses its mode once";
}

TEST_F(TitlebarTest, TwoClicksOnTheQuitButtonShowOneQuitScreen) {
  const auto bar = showBar();
  EXPECT_TRUE(bar->button().visible());

  click(ModedTitlebar::kQuit);
  click(ModedTitlebar::kQuit);
  ASSERT_EQ(screens().size(), 1u);
  EXPECT_EQ(app_->childAt(app_->numChildren() - 1), screens().front()) << "above the movie";
}

TEST_F(TitlebarTest, DuringTheExitTheQuitButtonOpensNothingAndAfterItANewScreen) {
  showBar();
  click(ModedTitlebar::kQuit);
  advance(850);
  const auto first = screens().at(0);

  click(TestQuitScreen::kNo);
  // The exit is still running 400 after the click on No, so the same screen is listed; the further
  // 450 below bring the total to 850, by which time it is gone.
  advance(400);
  click(ModedTitlebar::kQuit);
  EXPECT_EQ(screens(), std::vector{first});

  advance(450);
  EXPECT_TRUE(screens().empty());
  click(ModedTitlebar::kQuit);
  ASSERT_EQ(screens().size(), 1u);
  EXPECT_NE(screens().front(), first);
}

TEST_F(TitlebarTest, OnATouchDeviceTheQuitButtonIsHiddenAndNotListenedTo) {
  // Set before the bar is made, so that the bar finds the property whichever step of its setup
  // reads it.
  AppPropsManager::setProp(CommonProps::HAS_TOUCHSCREEN, true);
  const auto bar = showBar();

  EXPECT_FALSE(bar->button().visible());
  EXPECT_FALSE(bar->button().hasEventListener(toolkit::ButtonEvent::CLICKED));
  toolkit::ButtonEvent clicked(toolkit::ButtonEvent::CLICKED);
  // The event is sent to the button directly, because a hidden button is not there for a pointer
  // click to hit.
  bar->button().dispatchEvent(clicked);
  EXPECT_TRUE(screens().empty());
}

}  // namespace
}  // namespace vellin
