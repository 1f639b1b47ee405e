/*
 * Checks the timing of Ticker on the headless host's clock, which moves only when a test advances
 * it, so call times can be compared exactly. Each test builds a ticker through the fixture, starts
 * it, advances the host and compares the noted times.
 */
#include <gtest/gtest.h>

#include "platform/host/HeadlessHost.h"
#include "toolkit/utils/Ticker.h"

namespace toolkit {
namespace {

class TickerTest : public ::testing::Test {
 protected:
  // A ticker whose callback notes the time and then runs `during`.
  std::unique_ptr<Ticker> ticker(double period, std::int32_t count = -1,
                                 std::function<void()> during = {}) {
    return std::make_unique<Ticker>(platform::Callback<void()>::function([this, during] {
                                      // The time is noted first, so `during` already sees the
                                      // current call counted and may end or restart the ticker.
                                      calls.push_back(host.nowMs());
                                      if (during)
                                        during();
                                    }),
                                    period, count);
  }

  platform::HeadlessHost host;
  std::vector<double> calls;
};

TEST_F(TickerTest, ACountedTickerStopsByItselfAfterItsLastCall) {
  auto counted = ticker(32, 3);
  counted->start();
  EXPECT_TRUE(calls.empty()) << "nothing runs inside start";
  host.advanceBy(500);
  EXPECT_EQ(calls, (std::vector<double>{32, 64, 96}));
  EXPECT_EQ(counted->ticksToTimeout(), 0);
}

TEST_F(TickerTest, FeedbackTakesTheLatenessOffTheNextWaitAndRestoresThePeriodWhenOnTime) {
  // The callback needs the ticker that is made from it, so it captures this pointer by reference.
  // The pointer must be set before time advances.
  Ticker* self = nullptr;
  auto late = ticker(32, -1, [&] {
    if (calls.size() == 1)
      host.clock().advanceBy(10);  // the first callback takes 10 ms: 42 ms since the last end
    self->tickFeedback();
  });
  self = late.get();
  late->start();
  host.advanceBy(96);
  EXPECT_EQ(calls, (std::vector<double>{32, 64, 96})) << "a wait of 22, then 32 again";
}

TEST_F(TickerTest, TheFirstFeedbackMeasuresFromTheProgramsStart) {
  host.advanceBy(100);
  Ticker* self = nullptr;
  // The first call comes at 132 and is measured from 0, which makes it 100 ms late. The next wait
  // cannot go below 0, so the second call is also at 132; the one after waits the full 32.
  auto late = ticker(32, -1, [&] { self->tickFeedback(); });
  self = late.get();
  late->start();
  host.advanceBy(64);
  EXPECT_EQ(calls, (std::vector<double>{132, 132, 164})) << "a wait of 0 on a later turn";
}

TEST_F(TickerTest, ResetOrDestroyFromInsideTheCallbackEndsTheCycleForGood) {
  for (auto end : {&Ticker::reset, &Ticker::destroy}) {
    calls.clear();
    Ticker* self = nullptr;
    auto ending = ticker(32, -1, [&] { (self->*end)(); });
    self = ending.get();
    ending->start();
    host.advanceBy(1000);
    EXPECT_EQ(calls.size(), 1u);
  }
}

TEST_F(TickerTest, AStartFromInsideTheCallbackLeavesOneCycleRunning) {
  Ticker* self = nullptr;
  // A second cycle left running would show up as doubled times in the list.
  auto restarting = ticker(32, -1, [&] { self->start(); });
  self = restarting.get();
  restarting->start();
  host.advanceBy(100);
  EXPECT_EQ(calls, (std::vector<double>{32, 64, 96}));
}

TEST_F(TickerTest, AStoppedTickerGoesOnWithItsPeriodWhenStartedAgain) {
  auto stopping = ticker(50);
  stopping->start();
  host.advanceBy(60);
  stopping->stop();
  host.advanceBy(200);
  EXPECT_EQ(calls, std::vector<double>{50});
  // The stop came at 60 and the clock now stands at 260, so the new period gives calls at 280 and
  // 300; the 10 ms already waited before the stop are not carried over.
  stopping->setTickTime(20);
  stopping->start();
  host.advanceBy(40);
  EXPECT_EQ(calls, (std::vector<double>{50, 280, 300}));
}

TEST_F(TickerTest, ATickerGoneBeforeItsWaitEndsCallsNothing) {
  auto gone = ticker(32);
  gone->start();
  // Destroying the ticker must cancel the wait or make it harmless, because the host still runs
  // past 32.
  gone.reset();
  host.advanceBy(100);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace toolkit
