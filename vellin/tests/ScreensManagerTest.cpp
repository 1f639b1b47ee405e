/*
 * Checks the life of a quit screen from addScreen() to its removal, on the virtual time of the
 * headless host. ScreenTest supplies an application with one page and a screen class whose fades
 * last 0.8 s; the tests open the screen, click its buttons at fixed points and read its alpha and
 * the application's children as time advances. No starts the exit fade, after which the screen is
 * removed and destroyed, while Yes asks the application to quit and leaves the screen up.
 */
#include <gtest/gtest.h>

#include "vellin/tests/PlaceholderTestSupport.h"
#include "vellin/tests/ScreenTestSupport.h"
#include "vellin/utils/ScreensManager.h"

namespace vellin {
namespace {

using testing::TestQuitScreen;

// The quit screen over a running application with one page beneath.
class ScreensManagerTest : public testing::ScreenTest<testing::LibraryTest> {
 protected:
  // Opens the quit screen and lets its entry run to the end.
  std::shared_ptr<TestQuitScreen> openScreen() {
    ScreensManager::addScreen(TestQuitScreen::kClass);
    // 50 ms more than the 0.8 s fade, so the entry has ended.
    advance(850);
    return screens().empty() ? nullptr : screens().front();
  }
};

TEST_F(ScreensManagerTest, AScreenOpensActiveAboveTheWholeApplicationAndFadesIn) {
  ScreensManager::removeScreen();  // no screen yet: nothing happens
  ScreensManager::addScreen(TestQuitScreen::kClass);

  ASSERT_EQ(screens().size(), 1u);
  const auto screen = screens().front();
  EXPECT_EQ(app_->childAt(app_->numChildren() - 1), screen);
  EXPECT_TRUE(screen->isActivated());
  EXPECT_EQ(screen->alpha(), 0) << "a fresh screen starts fully transparent";
  advance(400);
  EXPECT_GT(screen->alpha(), 0);
  EXPECT_LT(screen->alpha(), 1);
  advance(450);
  EXPECT_EQ(screen->alpha(), 1);
}

TEST_F(ScreensManagerTest, NoFadesTheScreenOutAndOnlyThenIsItRemovedAndDestroyed) {
  // This shared pointer keeps the object alive after its removal, so its parent and children can
  // still be read.
  const auto screen = openScreen();
  ASSERT_TRUE(screen);

  click(TestQuitScreen::kNo);
  advance(400);
  EXPECT_EQ(screens(), std::vector{screen}) << "still going out";
  EXPECT_GT(screen->alpha(), 0);
  EXPECT_LT(screen->alpha(), 1);

  advance(450);
  EXPECT_TRUE(screens().empty());
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_EQ(screen->numChildren(), 0) << "the screen was destroyed";
  EXPECT_EQ(app_->numChildren(), 1) << "the page beneath is untouched";
  EXPECT_EQ(app_->quits, 0);
}

TEST_F(ScreensManagerTest, NoDuringTheEntryReplacesItWithTheExit) {
  ScreensManager::addScreen(TestQuitScreen::kClass);
  advance(100);
  const auto screen = screens().front();
  const double whenClicked = screen->alpha();
  ASSERT_GT(whenClicked, 0);
  ASSERT_LT(whenClicked, 1);

  click(TestQuitScreen::kNo);
  // An entry still running would have raised alpha in these 100 ms. With the 750 ms that follow
  // they cover the whole 800 ms exit.
  advance(100);
  EXPECT_LT(screen->alpha(), whenClicked) << "the entry stopped where it was";
  advance(750);
  EXPECT_TRUE(screens().empty());
}

TEST_F(ScreensManagerTest, YesAsksTheApplicationToQuit) {
  const auto screen = openScreen();
  ASSERT_TRUE(screen);

  click(TestQuitScreen::kYes);
  EXPECT_EQ(app_->quits, 1);
  advance(850);
  EXPECT_EQ(screens(), std::vector{screen}) << "yes does not send the screen out";
}

}  // namespace
}  // namespace vellin
