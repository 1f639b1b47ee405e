/*
 * Checks how a turn of the queue is bounded and how it treats a throwing task: runTurn takes what
 * was queued when it began, and an exception goes to the sink given at construction.
 */
#include <gtest/gtest.h>

#include "platform/time/TaskQueue.h"

namespace platform {
namespace {

TEST(TaskQueue, TasksPostedDuringATurnWaitForTheNext) {
  TaskQueue tasks(nullptr);
  std::vector<int> order;
  tasks.post([&] {
    order.push_back(1);
    tasks.post([&] { order.push_back(3); });
  });
  tasks.post([&] { order.push_back(2); });
  // The nested post is not counted: 2, not 3.
  EXPECT_EQ(tasks.runTurn(), 2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(tasks.hasPending());
  tasks.runTurn();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(TaskQueue, AThrowingTaskIsReportedAndTheTurnGoesOn) {
  int errors = 0, ran = 0;
  TaskQueue tasks([&](std::exception_ptr) { ++errors; });
  tasks.post([] { throw std::runtime_error("bad"); });
  tasks.post([&] { ++ran; });
  tasks.runTurn();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace platform
