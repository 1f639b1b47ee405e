/*
 * Checks that the first tap draws a letter while every tap restarts its sound, that tapping a
 * second letter finishes the first, and that a refresh returns a drawn letter to its undrawn
 * state. The fixture registers two sounds before a test makes its letters; letter() then places
 * one and gives it its sound. The tests step the host by frames or milliseconds and read back the
 * letter's frame and the sound's position.
 */
#include "course/containers/activities/tracing/AnimatingTrace.h"

#include <gtest/gtest.h>

#include "course/tests/AnimatingTestSupport.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {
namespace {

constexpr int kFrames = 10;

class AnimatingTraceTest : public testing::AnimatingFixture {
 protected:
  AnimatingTraceTest() {
    activitySound("a.mp3", 3000);
    activitySound("b.mp3", 3000);
  }
  // A letter at (x, 0) that says `sound`.
  std::shared_ptr<AnimatingTrace> letter(double x, const char* sound = "a.mp3") {
    auto trace = ready<AnimatingTrace>(kFrames, x);
    trace->initWithParams({{"sound", sound}});
    return trace;
  }
  void tap(double x) { click(x + 50, 50); }
  static double position(const char* sound) {
    return vellin::AudioManager::getPositionOfSound(sound);
  }
};

TEST_F(AnimatingTraceTest, TheFirstTapDrawsTheLetterOnceAndEveryTapRestartsTheSound) {
  auto trace = letter(0);
  tap(0);
  EXPECT_TRUE(trace->isAnimating());
  EXPECT_EQ(playing(), 1);
  host().advanceFrames(3);
  // Drawing starts from frame 2, so three frames after the tap the letter stands on 2 + 3 = 5.
  ASSERT_EQ(frame(*trace), 5);

  // While drawing: the drawing goes on, the sound starts over.
  host().advanceBy(100);
  const int drawnSoFar = frame(*trace);
  // The sound must have moved on first, or the zero expected after the tap would not prove a
  // restart.
  ASSERT_GT(position("a.mp3"), 0);
  tap(0);
  EXPECT_EQ(frame(*trace), drawnSoFar);
  EXPECT_EQ(position("a.mp3"), 0);
  EXPECT_EQ(playing(), 1);

  host().advanceFrames(kFrames);
  EXPECT_EQ(frame(*trace), kFrames);
  EXPECT_FALSE(trace->isAnimating());

  // Drawn: a tap only speaks.
  host().advanceBy(100);
  tap(0);
  host().advanceFrames(3);
  EXPECT_EQ(frame(*trace), kFrames);
  EXPECT_FALSE(trace->isAnimating());
  // Time has passed since the tap, so the position cannot be expected to be zero, only small.
  EXPECT_LT(position("a.mp3"), 200);
  EXPECT_EQ(playing(), 1);
}

TEST_F(AnimatingTraceTest, ATakeOverLeavesDrawnLettersDrawnAndUndrawnOnesOnFrameTwo) {
  auto first = letter(0);
  auto second = letter(150, "b.mp3");
  auto untouched = letter(300);
  tap(0);
  host().advanceFrames(3);

  tap(150);
  EXPECT_EQ(frame(*first), kFrames) << "a letter cut short stands fully drawn";
  EXPECT_FALSE(first->isAnimating());
  EXPECT_EQ(frame(*second), 2);
  EXPECT_TRUE(second->isAnimating());
  EXPECT_EQ(frame(*untouched), 2);
  host().advanceFrames(2);
  EXPECT_EQ(frame(*first), kFrames);
  EXPECT_EQ(frame(*second), 4);

  // Tapping the drawn letter again takes nothing over: the other one draws on.
  tap(0);
  host().advanceFrames(1);
  EXPECT_EQ(frame(*second), 5);
  EXPECT_TRUE(second->isAnimating());
  EXPECT_EQ(frame(*first), kFrames);
}

TEST_F(AnimatingTraceTest, RefreshMakesADrawnLetterUndrawnAndSilentUntilTheNextTap) {
  auto trace = letter(0);
  tap(0);
  host().advanceFrames(kFrames);
  ASSERT_EQ(frame(*trace), kFrames);

  trace->refresh();
  EXPECT_EQ(frame(*trace), 2);
  EXPECT_EQ(playing(), 0);
  // Frames pass without a tap here, so staying on 2 shows that the drawing was reset and not left
  // running.
  host().advanceFrames(3);
  EXPECT_EQ(frame(*trace), 2);

  tap(0);
  host().advanceFrames(3);
  EXPECT_EQ(frame(*trace), 5);
  EXPECT_TRUE(trace->isAnimating());
}

}  // namespace
}  // namespace tiravo
