/*
 * Checks when timers fire, in which order, and how they end, on a virtual clock moved by hand.
 * Advancing the clock fires nothing by itself; callbacks run inside runDue, and the fixture's list
 * records each firing with the clock's time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/time/TimerQueue.h"

namespace platform {
namespace {

class TimerQueueTest : public ::testing::Test {
 protected:
  // The recorded time is the clock's when the callback runs, which can be later than the time the
  // timer was due.
  Callback<void()> record(int id) {
    return Callback<void()>::function([this, id] { fired.push_back({id, clock.nowMs()}); });
  }

  VirtualClock clock;
  // Declared after the clock, which must be constructed before it is passed in here.
  TimerQueue timers{clock, nullptr};
  std::vector<std::pair<int, double>> fired;
};

TEST_F(TimerQueueTest, ZeroDelayNeverRunsInsideTheCallThatSetIt) {
  timers.setTimeout(0, record(1));
  EXPECT_TRUE(fired.empty());
  timers.runDue();
  ASSERT_EQ(fired.size(), 1u);
}

TEST_F(TimerQueueTest, ZeroDelaySetFromACallbackWaitsForTheNextPass) {
  timers.setTimeout(0, Callback<void()>::function([this] { timers.setTimeout(0, record(2)); }));
  EXPECT_EQ(timers.runDue(), 1);
  EXPECT_TRUE(fired.empty());
  timers.runDue();
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerQueueTest, IntervalFiresEveryTimeItFallsDueBetweenFrames) {
  timers.setInterval(32, record(1));
  clock.advanceTo(42);  // one 24 fps frame later
  timers.runDue();
  clock.advanceTo(128);
  timers.runDue();
  // Due times are 32, 64, 96 and 128. The pass at 42 fires the first, and the pass at 128 catches
  // up on the other three, so all three record 128.
  std::vector<std::pair<int, double>> expected = {{1, 42}, {1, 128}, {1, 128}, {1, 128}};
  EXPECT_EQ(fired, expected);
  EXPECT_EQ(timers.nextDueMs(), 160);
}

TEST_F(TimerQueueTest, DueTimersFireInDueOrderThenCreationOrder) {
  timers.setTimeout(20, record(1));
  timers.setTimeout(10, record(2));
  timers.setTimeout(10, record(3));
  clock.advanceTo(30);
  timers.runDue();
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[0].first, 2);
  EXPECT_EQ(fired[1].first, 3);
  EXPECT_EQ(fired[2].first, 1);
}

TEST_F(TimerQueueTest, IntervalCancelledFromItsOwnCallbackStops) {
  int ticks = 0;
  // Declared ahead of the call because the callback captures it by reference and reads it after
  // the assignment.
  TimerId id = 0;
  id = timers.setInterval(32, Callback<void()>::function([&] {
                            if (++ticks == 4)
                              timers.cancel(id);
                          }));
  clock.advanceTo(1000);
  timers.runDue();
  // By 1000 ms, 31 firings are due, so the cancel has to stop the catch-up within the same pass.
  EXPECT_EQ(ticks, 4);
  EXPECT_FALSE(timers.isPending(id));
}

TEST_F(TimerQueueTest, ExceptionGoesToTheSinkAndOtherTimersStillFire) {
  int errors = 0;
  TimerQueue guarded(clock, [&](std::exception_ptr) { ++errors; });
  guarded.setTimeout(5, Callback<void()>::function([] { throw std::runtime_error("boom"); }));
  guarded.setTimeout(5, record(7));
  clock.advanceTo(5);
  guarded.runDue();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerQueueTest, TimerOfADestroyedOwnerIsDropped) {
  struct Owner : Lifetime {
    int calls = 0;
    void tick() { ++calls; }
  };
  auto owner = std::make_unique<Owner>();
  TimerId id = timers.setInterval(10, Callback<void()>::bind(owner.get(), &Owner::tick));
  owner.reset();
  clock.advanceTo(10);
  // The dead owner's callback is not counted as run, and the pass also removes the interval.
  EXPECT_EQ(timers.runDue(), 0);
  EXPECT_FALSE(timers.isPending(id));
}

}  // namespace
}  // namespace platform
