/*
 * Passes queued input to the pointer input, oldest first, until the queue is empty.
 */
#include "platform/host/InputQueue.h"

#include "platform/base/Overloaded.h"
#include "platform/display/PointerInput.h"

namespace platform {

void InputQueue::deliver(PointerInput& pointer) {
  // Moves are delivered one by one, never merged: tracing follows every one of them.
  while (!inputs_.empty()) {
    // Copied out and removed before its handler runs, so an input pushed meanwhile joins the end
    // of the queue and is delivered in this same call.
    Input input = inputs_.front();
    inputs_.pop_front();
    std::visit(Overloaded{
                   [&](const PointerDown& e) { pointer.press(e.at); },
                   [&](const PointerMove& e) { pointer.move(e.at); },
                   [&](const PointerUp& e) { pointer.release(e.at); },
                   [&](const TouchBegin& e) { pointer.touchBegin(e.id, e.at); },
                   [&](const TouchMove& e) { pointer.touchMove(e.id, e.at); },
                   [&](const TouchEnd& e) { pointer.touchEnd(e.id, e.at); },
               },
               input);
  }
}

}  // namespace platform
