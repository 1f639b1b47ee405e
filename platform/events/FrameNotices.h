#pragma once

#include <memory>
#include <vector>

#include "platform/base/Callback.h"

namespace platform {

class Event;
class EventDispatcher;

// The per-frame notice's listeners across the whole program, in registration order: the
// order decides which of two per-frame updates wins (a drag's update must come after the
// player's). Each runtime has one and installs it as the current list.
class FrameNotices {
 public:
  FrameNotices() = default;
  ~FrameNotices();
  FrameNotices(const FrameNotices&) = delete;
  FrameNotices& operator=(const FrameNotices&) = delete;

  // The list of the running runtime, or null when none is running (plain unit tests).
  static FrameNotices* current() { return current_; }
  void makeCurrent() { current_ = this; }

  void add(EventDispatcher& dispatcher, const Callback<void(Event&)>& listener);
  void remove(const EventDispatcher& dispatcher, const Callback<void(Event&)>& listener);
  std::size_t size() const { return entries_.size(); }

  // Sends one frame notice to every listener registered before the call, each call an error
  // boundary reported through `onError`.
  template <class ErrorReporter>
  void dispatch(ErrorReporter&& onError);

 private:
  struct Entry {
    EventDispatcher* dispatcher;
    std::weak_ptr<const void> alive;
    Callback<void(Event&)> listener;
    bool removed = false;
  };
  static void sendTo(const Entry& entry);

  static inline FrameNotices* current_ = nullptr;
  std::vector<std::shared_ptr<Entry>> entries_;
};

template <class ErrorReporter>
void FrameNotices::dispatch(ErrorReporter&& onError) {
  const auto snapshot = entries_;
  for (const auto& entry : snapshot) {
    if (entry->removed || entry->alive.expired())
      continue;
    try {
      sendTo(*entry);
    } catch (...) {
      onError(std::current_exception());
    }
  }
}

}  // namespace platform
