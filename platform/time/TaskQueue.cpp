/*
 * Runs queued tasks oldest first, taking each off the deque before it runs and may post more.
 */
#include "platform/time/TaskQueue.h"

namespace platform {

int TaskQueue::runTurn() {
  auto count = tasks_.size();
  int ran = 0;
  for (std::size_t i = 0; i < count && !tasks_.empty(); ++i) {
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    runGuarded(errors_, task);
    ++ran;
  }
  return ran;
}

}  // namespace platform
