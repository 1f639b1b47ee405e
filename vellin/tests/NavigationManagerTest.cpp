/*
 * Tests how a request becomes the movie on show, and what happens when a movie cannot be shown. A
 * request takes the current movie away, switches the bar off and starts a load; settling the host
 * delivers the new movie, activates it and sets up the bar. Requests made during a load are
 * dropped, so tests settle between them unless that is the point. A failed load falls back to the
 * movie before, then to the home movie, then to nothing. On iOS, visited movies are kept and
 * return without a load.
 */
#include "vellin/utils/NavigationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vellin/consts/CommonProps.h"
#include "vellin/containers/MasterContainer.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {
namespace {

using B = ButtonBarButtons;
using testing::contentMovie;
using testing::TestSWF;

class NavigationManagerTest : public testing::CourseTreeTest {
 protected:
  void SetUp() override {
    CourseTreeTest::SetUp();
    openContainer<MasterContainer>();
  }
};

TEST_F(NavigationManagerTest, TheFourLocationsLeadHomeBackAndToTheSiblings) {
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
  host_->settle();
  EXPECT_EQ(shownPath(), kHome);
  go(activity(3));

  struct Step {
    int location;
    std::string path;
  };
  // From activity 3 the steps go to 2, 1 and 2 again, up to the unit and up once more to home. The
  // values 0 and 5 then leave the home movie where it is.
  for (const auto& step : std::vector<Step>{{NavigationManager::LOCATION_PREV, activity(2)},
                                            {NavigationManager::LOCATION_PREV, activity(1)},
                                            {NavigationManager::LOCATION_NEXT, activity(2)},
                                            {NavigationManager::LOCATION_BACK, kUnit},
                                            {NavigationManager::LOCATION_BACK, kHome},
                                            {0, kHome},
                                            {5, kHome}}) {
    NavigationManager::commonLocationRequest(step.location);
    host_->settle();
    EXPECT_EQ(shownPath(), step.path) << "location " << step.location;
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(NavigationManagerTest, ARequestForTheMovieShownDoesNothing) {
  go(activity(3));
  auto movie = shown();
  const auto buttons = bar().shownButtons();
  NavigationManager::loadSWFWithPath(activity(3));
  // Looked at before the host settles: a load that had started would have switched the buttons off
  // by now.
  EXPECT_EQ(bar().shownButtons(), buttons) << "the bar stays as it was";
  host_->settle();
  EXPECT_EQ(shown(), movie);
  EXPECT_EQ(movie->activations, 1);
}

TEST_F(NavigationManagerTest, ARequestWhileALoadRunsIsDropped) {
  go(kHome);
  // Nothing settles between the three requests, so the second and third meet a load that is still
  // running.
  NavigationManager::loadSWFWithPath(kUnit);
  NavigationManager::loadSWFWithPath(activity(1));
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
  host_->settle();
  EXPECT_EQ(shownPath(), kUnit);
  EXPECT_EQ(bar().setups, (std::vector<std::string>{kHome, kUnit}));
}

TEST_F(NavigationManagerTest, EveryBarButtonIsOffWhileTheMovieChanges) {
  go(activity(3));
  EXPECT_FALSE(bar().shownButtons().empty());
  NavigationManager::loadSWFWithPath(activity(4));
  EXPECT_TRUE(bar().shownButtons().empty());
  EXPECT_EQ(shown(), nullptr) << "the old movie is taken away at once";
  host_->settle();
  // Activity 4 is the last in its row, so PREV is on and NEXT is missing. INT_NEXT without
  // INT_PREV means the movie opened on its first page.
  EXPECT_EQ(bar().shownButtons(),
            (std::vector<std::int32_t>{B::HOME, B::BACK, B::PREV, B::REFRESH, B::INT_NEXT}));
}

TEST_F(NavigationManagerTest, EveryRemovalEmptiesTheSoundManager) {
  go(kHome);
  AudioManager::loadSound("a.mp3", false, false);
  ASSERT_TRUE(AudioManager::getSound("a.mp3"));
  go(kUnit);
  EXPECT_EQ(AudioManager::getSound("a.mp3"), nullptr);
}

TEST_F(NavigationManagerTest, ElsewhereARemovedMovieIsDestroyedAndLoadedAnewOnReturn) {
  go(kHome);
  // Held here so that the object outlives its removal: its children can be counted, and no new
  // movie can take its address and upset the comparison below.
  auto home = shown();
  go(kUnit);
  EXPECT_EQ(home->numChildren(), 0) << "destroyed";
  go(kHome);
  EXPECT_NE(shown(), home);
  EXPECT_EQ(shown()->activations, 1);
}

class NavigationOnIOSTest : public testing::CourseTreeTest {
 protected:
  void SetUp() override {
    CourseTreeTest::SetUp();
    // Set before the container is opened. This property is the fixture's only difference from
    // NavigationManagerTest, so the keeping of movies hangs on it.
    AppPropsManager::setProp(CommonProps::OS, "iOS");
    openContainer<MasterContainer>();
  }
};

TEST_F(NavigationOnIOSTest, AVisitedMovieIsKeptAndShownAgainOnPageOneWithoutReadingIt) {
  go(activity(2));
  auto movie = shown();
  // Moved off page 1, so that the reset on leaving can be told from a movie that never turned a
  // page.
  movie->gotoPage(3);
  go(activity(3));
  EXPECT_FALSE(movie->isActivated()) << "deactivated";
  EXPECT_EQ(movie->currentPage(), 1);
  EXPECT_GT(movie->numChildren(), 0) << "not destroyed";

  // With the file gone a second read would fail, so the movie can come only from memory.
  std::filesystem::remove(root_ / "externalSWF/{Unit 3}/Activity 2/root.movie");
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_PREV);
  EXPECT_EQ(shown(), movie) << "given back from the cache within the request";
  EXPECT_EQ(movie->activations, 2);
  EXPECT_EQ(movie->currentPage(), 1);
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::CURRENT_SWF_PATH).asText(), activity(2));
  EXPECT_EQ(bar().setups.back(), activity(2));
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(NavigationManagerTest, AMovieThatFailsToLoadGivesWayToTheMovieShownBefore) {
  go(activity(3));
  ::testing::internal::CaptureStderr();
  go("externalSWF/{Unit 9}/root.movie");
  const auto log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("externalSWF/{Unit 9}/root.movie"), std::string::npos) << log;
  EXPECT_EQ(shownPath(), activity(3));
  EXPECT_EQ(bar().shownButtons(), (std::vector<std::int32_t>{B::HOME, B::BACK, B::PREV, B::NEXT,
                                                             B::REFRESH, B::INT_NEXT}));
  go(activity(4));
  EXPECT_EQ(shownPath(), activity(4)) << "the load manager is free again";
}

// A content movie that throws while it sets itself up on the stage.
class BreakingSWF : public platform::Classed<BreakingSWF, TestSWF> {
 public:
  static const platform::ClassInfo& staticClassInfo() {
    static const platform::ClassInfo info("test.BreakingSWF", &TestSWF::staticClassInfo());
    return info;
  }

 protected:
  // A later failure than a missing file: the movie has been read and its object made by the time
  // this throws.
  void setup() override { throw std::runtime_error("the movie breaks"); }
};

TEST_F(NavigationManagerTest, AMovieThatThrowsWhileSettingItselfUpGivesWayAndLeavesTheLoaderFree) {
  registry_.registerClass<BreakingSWF>("test.BreakingSWF");
  auto movie = contentMovie(1);
  // Swaps the first class name found in the movie's text. If the name were not there, find() would
  // give npos and replace() would throw std::out_of_range, so a changed fixture cannot slip by
  // unnoticed.
  movie.replace(movie.find("test.SWF"), std::string_view("test.SWF").size(), "test.BreakingSWF");
  writeMovie("{Unit 3}/Activity 5", movie);
  go(activity(3));
  ::testing::internal::CaptureStderr();
  go(activity(5));
  const auto log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(activity(5) + " could not be loaded: the movie breaks"), std::string::npos)
      << log;
  EXPECT_EQ(shownPath(), activity(3));
  EXPECT_FALSE(container_->getFirstChildOfType<BreakingSWF>()) << "the broken movie went";
  go(activity(4));
  EXPECT_EQ(shownPath(), activity(4)) << "the load manager is free again";
}

TEST_F(NavigationManagerTest, WhenTheMovieBeforeFailsTooTheHomeMovieIsShown) {
  go(activity(3));
  // Activity 3 is already on show, so removing its file spoils only the return to it, and the
  // fallback has to go one step further.
  std::filesystem::remove(root_ / "externalSWF/{Unit 3}/Activity 3/root.movie");
  ::testing::internal::CaptureStderr();
  go("externalSWF/{Unit 9}/root.movie");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(shownPath(), kHome);
}

TEST_F(NavigationManagerTest, WhenNothingCanBeLoadedNothingIsShownAndTheLoadsEnd) {
  // The home movie is also the last fallback, so without its file nothing is left to try.
  std::filesystem::remove(root_ / "externalSWF/root.movie");
  ::testing::internal::CaptureStderr();
  go(kHome);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown(), nullptr);
  // A fallback that kept asking for the same missing movie would still have work waiting here.
  EXPECT_FALSE(host_->loop().hasWorkNow());
}

}  // namespace
}  // namespace vellin
