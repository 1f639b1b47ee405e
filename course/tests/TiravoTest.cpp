#include "course/Tiravo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "course/containers/TiravoMasterContainer.h"
#include "course/display/components/misc/Border.h"
#include "course/display/screens/TiravoQuitScreen.h"
#include "course/display/titlebar/TiravoTitlebar.h"
#include "course/library/Library.h"
#include "course/props/SWFProps.h"
#include "course/swf/SWF.h"
#include "course/tests/CourseMovieTestSupport.h"
#include "course/tests/TitlebarTestSupport.h"
#include "platform/display/Factory.h"
#include "platform/display/Stage.h"
#include "platform/files/tests/CourseFolderTest.h"
#include "platform/host/HeadlessHost.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/library/EngineClasses.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/tests/SoundTestSupport.h"
#include "vellin/utils/AppPropsManager.h"

namespace tiravo {
namespace {

using vellin::ButtonBarButtons;
using vellin::testing::journal;
using vellin::testing::TestButtonBar;

// The library: the catalogue and a border drawing; the bar is the engine tests' own, under the
// catalogue's name, and the title bar has the tests' drawing.
constexpr const char* kLibraryMovie = R"({"version": 1, "root": "Catalogue", "symbols": {
  "Catalogue": {"class": "vendel.tiravo.library.Library", "frames": [{}]},
  "Border": {"class": "vendel.tiravo.display.components.misc.Border", "frames": [{"place": [
    {"depth": 1, "shape": [{"line": {"thickness": 4, "color": "#FFA621"}},
                           {"path": "M 0 0 L 1024 0 L 1024 768 L 0 768 L 0 0"}]}]}]}}})";

// The installed course in small: the library, a home movie and, with `withVideo`, the intro
// video; the course application is made on the stage of a headless host.
class TiravoTest : public platform::CourseFolderTest {
 protected:
  void SetUp() override {
    CourseFolderTest::SetUp();
    host_.emplace(root_);
    auto& classes = host_->classes();
    vellin::registerEngineClasses(classes);
    // The course's classes that these movies name, its title bar with the tests' drawing; the
    // bar is a stand-in.
    classes.registerByOwnNames<Library, SWFProps, SWF, Border, TiravoTitlebar, TiravoQuitScreen>();
    testing::linkTitlebarArt(classes);
    classes.registerClass<TestButtonBar>(Library::BUTTONBAR);
    classes.linkTimeline(Library::BUTTONBAR, TestButtonBar::art());
    write("course/library.movie", kLibraryMovie);
    write("course/externalSWF/root.movie", courseMovie(1));
    std::filesystem::create_directories(root_ / "assets/videos");
    std::filesystem::copy_file(std::filesystem::path(TIRAVO_VIDEO_FIXTURES) / "clip.mp4",
                               root_ / "assets/videos/intro.mp4");
  }

  void start() {
    course_ = platform::Factory::makeOnStage<Tiravo>(host_->stage(), nullptr);
    host_->settle();
  }
  void click() {
    host_->pointerDown({512, 384});
    host_->pointerUp({512, 384});
    host_->settle();
  }

  std::shared_ptr<TiravoMasterContainer> container() const {
    return course_->getFirstChildOfType<TiravoMasterContainer>();
  }
  std::shared_ptr<SWF> shown() const { return container()->getFirstChildOfType<SWF>(); }
  TestButtonBar& bar() const { return *container()->getLastChildOfType<TestButtonBar>(); }

  std::optional<platform::HeadlessHost> host_;
  std::shared_ptr<Tiravo> course_;
};

TEST_F(TiravoTest, TheIntroPlaysHiddenTheApplicationThenTheHomeMovieOpensWithBorderAndTitleBar) {
  start();
  EXPECT_FALSE(course_->visible()) << "the full-screen intro hides the application";
  EXPECT_FALSE(container()) << "no controls while the intro plays";

  // The one-second video plays 200 ms after it is shown, then ends by itself.
  host_->advanceBy(1500);
  host_->settle();
  EXPECT_TRUE(course_->visible());
  ASSERT_TRUE(container());
  EXPECT_EQ(course_->childAt(0), container()) << "beneath the mask and the border";
  auto home = shown();
  ASSERT_TRUE(home);
  EXPECT_EQ(home->path(), "externalSWF/root.movie");
  // The border, then the title bar, on top of what the movie holds.
  const auto count = home->numChildren();
  ASSERT_GE(count, 2);
  EXPECT_TRUE(std::dynamic_pointer_cast<Border>(home->childAt(count - 2)));
  EXPECT_TRUE(std::dynamic_pointer_cast<TiravoTitlebar>(home->childAt(count - 1)));
  // Inside the application, the movie's own copy of the course sheet never takes effect.
  EXPECT_EQ(vellin::AppPropsManager::getProp(vellin::CommonProps::MAIN).asObject(), course_);
}

TEST_F(TiravoTest, AClickBeforeThePlayStartsEndsTheIntroAtOnceAndItEndsOnlyOnce) {
  start();
  click();
  ASSERT_TRUE(container()) << "the intro ended at the click";
  EXPECT_TRUE(course_->visible());

  // Neither the video's own end (it is gone) nor another click makes a second set of controls.
  host_->advanceBy(2000);
  click();
  EXPECT_EQ(course_->numChildren(), 3) << "the master container, the mask and the border";
}

TEST_F(TiravoTest, AMissingIntroWaitsForAClick) {
  std::filesystem::remove(root_ / "assets/videos/intro.mp4");
  start();
  host_->advanceBy(5000);
  EXPECT_FALSE(container());
  click();
  EXPECT_TRUE(container());
}

TEST_F(TiravoTest, EachPageOfAMovieWithTracksSetsThePlayerOrSwitchesItOff) {
  write("course/externalSWF/{Unit 3}/root.movie",
        courseMovie(3, R"({"call": "setProp", "key": "audio", "value": ["p1.mp3", null,
                                                                         "p3.mp3"]})"));
  start();
  click();
  auto player = platform::Factory::make<vellin::testing::FakeAudioPlayer>();
  vellin::AudioManager::setAudioPlayer(player);
  journal().clear();
  vellin::NavigationManager::loadSWFWithPath("externalSWF/{Unit 3}/root.movie");
  host_->settle();
  auto shows = [this] {
    auto buttons = bar().shownButtons();
    return std::find(buttons.begin(), buttons.end(), ButtonBarButtons::AUDIOPLAYER) !=
           buttons.end();
  };
  EXPECT_EQ(journal(), (std::vector<std::string>{"player p1.mp3"}));
  EXPECT_TRUE(shows());

  // The player's own track, listed, so that every stop of all sounds reaches the player.
  write("course/assets/sounds/{Unit 3}/track.mp3",
        vellin::testing::wavOf(host_->mixer().format(), 200));
  vellin::AudioManager::loadSound("track.mp3", false, false, false, /*belongsToPlayer=*/true);
  host_->settle();
  // A page turn: the page first, then every sound stops, then the new page's entry.
  journal().clear();
  bar().use(ButtonBarButtons::INT_NEXT);
  host_->settle();
  EXPECT_EQ(shown()->currentPage(), 2);
  EXPECT_EQ(journal(), (std::vector<std::string>{"player stopped", "player closed"}));
  EXPECT_FALSE(shows());

  journal().clear();
  bar().use(ButtonBarButtons::INT_NEXT);
  host_->settle();
  EXPECT_EQ(journal(), (std::vector<std::string>{"player stopped", "player p3.mp3"}));
  EXPECT_TRUE(shows());
}

}  // namespace
}  // namespace tiravo
