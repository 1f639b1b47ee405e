/*
 * Checks a runtime's seeded random source and the path of an error from a throwing task to the
 * handler, each on a fresh runtime.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

TEST(Runtime, RandomDrawsStayInTheHalfOpenUnitRangeAndRepeatForOneSeed) {
  VirtualClock clock;
  Runtime runtime(clock);
  runtime.random().seed(42);
  std::vector<double> first;
  for (int i = 0; i < 1000; ++i) {
    double r = runtime.random().next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    first.push_back(r);
  }
  // Seeding again restarts the sequence, so the 1000 draws must come back exactly equal.
  runtime.random().seed(42);
  for (double r : first)
    EXPECT_EQ(runtime.random().next(), r);
}

TEST(Runtime, UncaughtErrorsReachTheHandlerAndTheQueueGoesOn) {
  VirtualClock clock;
  Runtime runtime(clock);
  std::vector<std::string> seen;
  runtime.setUncaughtErrorHandler([&](std::exception_ptr e) {
    seen.push_back(describeException(e));
    return true;
  });
  int after = 0;
  runtime.tasks().post([] { throw std::runtime_error("Library not loaded"); });
  runtime.tasks().post([&] { ++after; });
  // One turn runs both tasks: the first one's exception must not cost the second its run.
  runtime.tasks().runTurn();
  EXPECT_EQ(seen, (std::vector<std::string>{"Library not loaded"}));
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace platform
