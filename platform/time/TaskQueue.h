#pragma once

#include <deque>
#include <functional>

#include "platform/base/ErrorSink.h"

namespace platform {

// Work for a later turn of the event loop: load completions and other answers that must never
// arrive inside the call that asked for them.
class TaskQueue {
 public:
  explicit TaskQueue(ErrorSink errors) : errors_(std::move(errors)) {}

  void post(std::function<void()> task) { tasks_.push_back(std::move(task)); }
  bool hasPending() const { return !tasks_.empty(); }

  // Runs the tasks posted before this call, each as an error boundary; tasks they post wait
  // for the next turn. Returns how many ran.
  int runTurn();

 private:
  ErrorSink errors_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace platform
