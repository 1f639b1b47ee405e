/*
 * Tests the container that holds the shown movie with the button bar above it. A test goes to a
 * path, lets the load settle and then uses buttons on the bar, which turn the movie's pages,
 * navigate to another movie or restart the components. Results are read from the bar's shown
 * buttons, the movie's own state and the journal. A second fixture adds a touch screen, on which a
 * pinch zooms the movie.
 */
#include "vellin/containers/MasterContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vellin/consts/CommonProps.h"
#include "vellin/tests/ContentMovieFixture.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin {
namespace {

using B = ButtonBarButtons;
using testing::journal;

class MasterContainerTest : public testing::CourseTreeTest {
 protected:
  void SetUp() override {
    CourseTreeTest::SetUp();
    openContainer<MasterContainer>();
  }
};

TEST_F(MasterContainerTest, TheMovieLiesBeneathTheBar) {
  ASSERT_EQ(container_->numChildren(), 1) << "the bar comes with the stage";
  go(kHome);
  ASSERT_EQ(container_->numChildren(), 2);
  EXPECT_EQ(container_->childAt(0), shown());
  EXPECT_EQ(container_->childAt(1).get(), &bar());
  EXPECT_TRUE(bar().shownButtons().empty()) << "the home movie switches every button off";
}

TEST_F(MasterContainerTest, TheBarIsSetUpFromTheMovieOnceItHasActivated) {
  NavigationManager::loadSWFWithPath(activity(3));
  // A single turn stops between delivery and activation; settle() would run past the moment this
  // test wants to see.
  host_->runtime().tasks().runTurn();
  ASSERT_TRUE(shown()) << "delivered";
  EXPECT_EQ(shown()->activations, 0) << "its neighbours are still being probed";
  EXPECT_TRUE(bar().shownButtons().empty());
  host_->settle();
  EXPECT_EQ(bar().setups, std::vector<std::string>{activity(3)});
  EXPECT_EQ(bar().shownButtons(), (std::vector<std::int32_t>{B::HOME, B::BACK, B::PREV, B::NEXT,
                                                             B::REFRESH, B::INT_NEXT}))
      << "the movie opens on its first page";
}

TEST_F(MasterContainerTest, PageButtonsTurnThePageAndFollowIt) {
  go(activity(4));
  struct Turn {
    std::int32_t button;
    int page;
    bool previousOn;
    bool nextOn;
  };
  // The movie has three pages, and from page 1 the turns go to 2, 3, 2 and 1. INT_NEXT goes off on
  // page 3 and INT_PREV on page 1, while page 2 shows both.
  for (const auto& turn : std::vector<Turn>{{B::INT_NEXT, 2, true, true},
                                            {B::INT_NEXT, 3, true, false},
                                            {B::INT_PREV, 2, true, true},
                                            {B::INT_PREV, 1, false, true}}) {
    bar().use(turn.button);
    EXPECT_EQ(shown()->currentPage(), turn.page);
    const auto buttons = bar().shownButtons();
    auto on = [&buttons](std::int32_t id) {
      return std::find(buttons.begin(), buttons.end(), id) != buttons.end();
    };
    EXPECT_EQ(on(B::INT_PREV), turn.previousOn) << "page " << turn.page;
    EXPECT_EQ(on(B::INT_NEXT), turn.nextOn) << "page " << turn.page;
  }
}

TEST_F(MasterContainerTest, TheLocationButtonsNavigate) {
  go(activity(3));
  struct Use {
    std::int32_t button;
    std::string path;
  };
  // Each row starts where the one before ended: from activity 3 to 4, back to 3, up to the unit,
  // then home. The last two buttons leave the home movie in place.
  for (const auto& use : std::vector<Use>{{B::NEXT, activity(4)},
                                          {B::PREV, activity(3)},
                                          {B::BACK, kUnit},
                                          {B::HOME, kHome},
                                          {B::AUDIOPLAYER, kHome},
                                          {B::WORDLIST, kHome}}) {
    bar().use(use.button);
    host_->settle();
    EXPECT_EQ(shownPath(), use.path) << "button " << use.button;
  }
}

TEST_F(MasterContainerTest, RefreshStopsEverySoundBeforeTheComponentsRestart) {
  go(activity(1));
  auto player = testing::listenForStops();
  journal().clear();
  bar().use(B::REFRESH);
  EXPECT_EQ(journal(), (std::vector<std::string>{"player stopped", "refresh w"}));
}

TEST_F(MasterContainerTest, RemovingTheMovieDestroysItsComponents) {
  go(activity(1));
  journal().clear();
  go(activity(2));
  ASSERT_FALSE(journal().empty());
  // Only the first entry is checked, so the arriving movie is free to write its own after it.
  EXPECT_EQ(journal().front(), "destroy w");
  journal().clear();
  bar().use(B::REFRESH);
  EXPECT_EQ(journal(), std::vector<std::string>{"refresh w"}) << "only the new movie's component";
}

// Two fingers on the movie spread from 200 to 400 points apart.
void pinch(platform::HeadlessHost& host) {
  host.touchBegin(1, {400, 300});
  host.touchBegin(2, {600, 300});
  host.settle();
  // Ten steps of 20 take the second finger from 600 to 800 while the first stays at 400, so the
  // distance doubles from 200 to 400. The host settles after each step, so the moves are handled
  // one by one.
  for (double x = 620; x <= 800; x += 20) {
    host.touchMove(2, {x, 300});
    host.settle();
  }
  host.touchEnd(2, {800, 300});
  host.touchEnd(1, {400, 300});
  host.advanceBy(500);
}

TEST_F(MasterContainerTest, WithoutATouchScreenNothingZooms) {
  go(kUnit);
  pinch(*host_);
  EXPECT_EQ(shown()->scaleX(), 1);
}

class MasterContainerOnTouchScreenTest : public testing::CourseTreeTest {
 protected:
  void SetUp() override {
    CourseTreeTest::SetUp();
    // Both properties are set before the container is opened, so they hold from its first moment.
    AppPropsManager::setProp(CommonProps::OS, "iOS");
    AppPropsManager::setProp(CommonProps::HAS_TOUCHSCREEN, true);
    openContainer<MasterContainer>();
  }
};

TEST_F(MasterContainerOnTouchScreenTest, ThePinchZoomsTheMovieShownAndAKeptMovieReturnsUnzoomed) {
  go(kUnit);
  // Held here so that the movie can still be examined after it leaves the container, and compared
  // with the one shown on return.
  auto unit = shown();
  pinch(*host_);
  // The fingers end at twice their distance, but the check asks only for more than 1.5 and leaves
  // the exact factor open.
  EXPECT_GT(unit->scaleX(), 1.5);

  go(kHome);
  EXPECT_EQ(unit->scaleX(), 1) << "put back as the next movie arrives";
  EXPECT_EQ(unit->x(), 0);
  pinch(*host_);
  EXPECT_GT(shown()->scaleX(), 1.5) << "each movie shown gets its own zoom";

  go(kUnit);
  EXPECT_EQ(shown(), unit);
  EXPECT_EQ(unit->scaleX(), 1);
}

}  // namespace
}  // namespace vellin
