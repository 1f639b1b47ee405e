/*
 * Checks that frame times stay on a grid of exact multiples of the frame length, on time or after
 * a stall.
 */
#include <gtest/gtest.h>

#include "platform/time/FrameScheduler.h"

namespace platform {
namespace {

TEST(FrameScheduler, KeepsA24FpsCadenceWithoutDrift) {
  FrameScheduler frames(24);
  EXPECT_TRUE(frames.isDue(0));
  frames.frameRan(0);
  EXPECT_NEAR(frames.nextFrameMs(), 41.6667, 1e-3);
  // With frame 0, 240 frames have run, so the next is at 240 * 1000 / 24.
  for (int i = 1; i < 240; ++i)
    frames.frameRan(frames.nextFrameMs());
  EXPECT_NEAR(frames.nextFrameMs(), 10000.0, 1e-6);
}

TEST(FrameScheduler, AHostThatFallsBehindSkipsFramesRatherThanBunchingThem) {
  FrameScheduler frames(24);
  frames.frameRan(0);
  frames.frameRan(500);  // the loop stalled for half a second
  EXPECT_GT(frames.nextFrameMs(), 500);
  // 500 ms is frame 12's time, so 13 follows.
  EXPECT_NEAR(frames.nextFrameMs(), 13 * 1000.0 / 24, 1e-6);
}

}  // namespace
}  // namespace platform
