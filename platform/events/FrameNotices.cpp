/*
 * Keeps the frame listeners in order and passes each notice on through the listener's own
 * dispatcher.
 */
#include "platform/events/FrameNotices.h"

#include "platform/events/EventDispatcher.h"

namespace platform {

FrameNotices::~FrameNotices() {
  // Another list may have become current since, and must stay so.
  if (current_ == this)
    current_ = nullptr;
}

void FrameNotices::add(EventDispatcher& dispatcher, const Callback<void(Event&)>& listener) {
  // Entries are shared so that a running dispatch sees the removed flag through its snapshot.
  entries_.push_back(
      std::make_shared<Entry>(Entry{&dispatcher, dispatcher.lifetimeToken(), listener}));
}

void FrameNotices::remove(const EventDispatcher& dispatcher,
                          const Callback<void(Event&)>& listener) {
  std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) {
    if (entry->dispatcher != &dispatcher || !(entry->listener == listener))
      return false;
    entry->removed = true;  // a dispatch holding a snapshot skips it
    return true;
  });
}

void FrameNotices::sendTo(const Entry& entry) {
  // Each listener gets a new event, so no state carries over.
  Event event(Event::FRAME);
  entry.dispatcher->deliverFrameNotice(event, entry.listener);
}

}  // namespace platform
