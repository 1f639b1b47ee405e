#include "platform/runtime/StateSlots.h"

namespace platform {

void StateSlots::endAll() {
  while (!order_.empty()) {
    // Taken out of the slots before it ends, so that nothing reaches it while it goes.
    std::unique_ptr<Slot> last = std::move(order_.back());
    order_.pop_back();
    slots_.erase(last->kind());
    last.reset();
  }
}

}  // namespace platform
