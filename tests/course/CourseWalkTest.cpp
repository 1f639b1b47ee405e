/*
 * Walks through the installed course as a learner would, on the headless host: from the intro to
 * the home menu, on through the menus by tapping, and then over every content movie in turn. Each
 * test starts afresh and must reach home first, since the pages are opened from there. The menu
 * tests follow real taps, while the sweeps open each movie by its path and look for the parts to
 * try on the page.
 */
#include "tests/course/CourseWalk.h"

#include <gtest/gtest.h>

#include <string>

namespace tiravo {
namespace {

using namespace walk;
using CourseWalkTest = CourseWalk;

TEST_F(CourseWalkTest, AfterTheIntroTheHomeMenuLeadsToEveryUnitReviewAndTheLetters) {
  reachHome();
  const auto buttons = menuButtons();
  // Pictured after the buttons are collected, because collecting them first waits for the menu to
  // come in.
  snapshot("home");
  // The size is settled before the first and last buttons are read.
  ASSERT_EQ(buttons.size(), 17u);
  EXPECT_EQ(buttons.front()->pathToNavigate(), "externalSWF/{Unit 1}/root.movie");
  EXPECT_EQ(buttons.back()->pathToNavigate(), "externalSWF/{Let's Write}/root.movie");
}

TEST_F(CourseWalkTest, AUnitsLessonMenuOpensItsLetterAnimationsAndTheBarLeadsHomeAgain) {
  reachHome();
  clickOn(*menuButtons().front());
  EXPECT_EQ(shownPath(), "externalSWF/{Unit 1}/root.movie");
  const auto activities = menuButtons();
  snapshot("unit-1");
  ASSERT_EQ(activities.size(), 4u);
  clickOn(*activities.front());
  EXPECT_EQ(shownPath(), "externalSWF/{Unit 1}/Activity 1/root.movie");
  host_.advanceBy(1000);
  snapshot("unit-1-activity-1");
  // Finding two proves that the page built its letter animations; they are not played here.
  EXPECT_EQ(allOf<AnimatingTrace>(*shown()).size(), 2u) << "the capital and the small letter";
}

TEST_F(CourseWalkTest, TheLetterWritingMenuOpensALetterToTrace) {
  reachHome();
  clickOn(*menuButtons().back());
  EXPECT_EQ(shownPath(), "externalSWF/{Let's Write}/root.movie");
  const auto letters = menuButtons();
  snapshot("lets-write");
  ASSERT_EQ(letters.size(), 13u);
  clickOn(*letters.front());
  EXPECT_EQ(shownPath(), "externalSWF/{Let's Write}/Letter 1/root.movie");
  host_.advanceBy(1000);
  snapshot("letter-1");
  EXPECT_FALSE(allOf<TraceObjectsController>(*shown()).empty());
}

TEST_F(CourseWalkTest, EveryContentMovieOpensWithAllItsComponentsAndNothingToReport) {
  reachHome();
  const auto movies = contentMovies();
  // Without a least number, an empty or half-filled install tree would pass the sweep below by
  // giving it nothing to open.
  ASSERT_GE(movies.size(), 17u + 13u) << "the menus and the letters at least";
  for (const auto& path : movies) {
    ::testing::internal::CaptureStderr();
    // Anything written to the error stream while the movie loads and runs for two seconds counts
    // against it, so the capture is opened and closed around this step alone.
    open(path, 2000);
    const auto reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shownPath(), path);
    EXPECT_EQ(reported, "") << path;
    // The home movie is in the list too, and its path gives the name "home".
    snapshot(snapshotName(path));
    if (auto movie = shown()) {
      EXPECT_TRUE(allOf<vellin::Placeholder>(*movie).empty()) << path << " kept a placeholder";
    }
  }
}

// A child taps what it means to tap, in its middle where it has one: there, on every page, the
// pointer must reach that part and not the art around or above it.
TEST_F(CourseWalkTest, OnEveryPageTheMiddleOfEachPartToTapTakesTheTap) {
  reachHome();
  for (const auto& path : contentMovies()) {
    open(path, 6000);
    auto movie = shown();
    ASSERT_TRUE(movie) << path;
    for (const auto& [part, kind] : tapTargets(*movie)) {
      // Parts are gathered by type whether or not they can be seen; one that is hidden, or lies in
      // something hidden, cannot be tapped.
      if (!showing(*part))
        continue;
      const auto middle = pointOn(*part, host_.stage());
      ASSERT_TRUE(middle) << path << ": the " << kind << " draws nothing to tap";
      // Only asks where a tap would go and presses nothing, so trying one part does not change the
      // page for the next.
      const auto target = host_.stage().pointer().targetAt(*middle);
      // A child of the part may take the tap as well; no target at all counts as a miss.
      EXPECT_TRUE(isWithin(target.get(), *part))
          << path << ": the " << kind << " at (" << middle->x << ", " << middle->y
          << ") gives the tap to "
          << (target ? target->classInfo().fullName() + " \"" + target->name() + "\"" : "nothing");
    }
  }
}

// Every sound button of every page speaks: its sound is found where the sound manager looks
// for the movie's own sounds, and it decodes.
TEST_F(CourseWalkTest, EverySoundButtonOfEveryPageSpeaks) {
  reachHome();
  int heard = 0;
  for (const auto& path : contentMovies()) {
    open(path, 6000);
    for (const auto& button : allOf<vellin::ButtonWithSound>(*shown())) {
      if (!showing(*button))
        continue;
      // Silences the page and the button before, so that a sound heard after the tap can only come
      // from this button.
      vellin::AudioManager::stopAll();
      host_.settle();
      const auto middle = pointOn(*button, host_.stage());
      ASSERT_TRUE(middle);
      host_.pointerDown(*middle);
      host_.pointerUp(*middle);
      // A letter's own sound is short: listen within the frames after the tap.
      host_.advanceBy(50);
      EXPECT_GT(host_.mixer().playingCount(), 0)
          << path << ": the sound button at (" << middle->x << ", " << middle->y << ") is silent";
      ++heard;
    }
  }
  // Counts the buttons tapped, silent ones included, so it shows that the walk found buttons to
  // try; the check above shows that they speak.
  EXPECT_GT(heard, 50);
}

}  // namespace
}  // namespace tiravo
