#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Lifetime.h"
#include "platform/events/Event.h"

namespace platform {

using Listener = Callback<void(Event&)>;

// Sends events to listeners registered by type. Listeners of one type run in registration
// order (higher priority first); a listener added or removed during a dispatch takes effect
// from the next dispatch. Dispatch is synchronous, and an exception thrown by a listener ends
// the dispatch and propagates to the caller.
class EventDispatcher : public Lifetime {
 public:
  EventDispatcher() = default;
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Registering a listener that is already registered for the type and phase does nothing.
  virtual void addEventListener(const std::string& type, Listener listener, bool useCapture = false,
                                int priority = 0);
  virtual void removeEventListener(const std::string& type, const Listener& listener,
                                   bool useCapture = false);
  bool hasEventListener(const std::string& type) const;
  // Also true when an ancestor on the event's path listens.
  bool willTrigger(const std::string& type) const;

  // Sends the event: capture down the path, at this target, then bubbling up when the event
  // bubbles.
  void dispatchEvent(Event& event);

  // The dispatcher's text form for logs.
  virtual std::string toString() const;

 protected:
  // The dispatchers an event passes through on its way, nearest ancestor first. Display
  // objects give their parents; plain dispatchers have none.
  virtual void propagationPath(std::vector<EventDispatcher*>& ancestors) const;

 private:
  friend class FrameNotices;
  // Calls one per-frame listener with this dispatcher as the target.
  void deliverFrameNotice(Event& event, const Listener& listener);

  struct Registration {
    Listener listener;
    int priority;
    bool useCapture;
  };

  void invoke(Event& event, EventPhase phase);

  std::map<std::string, std::vector<Registration>, std::less<>> listeners_;
};

}  // namespace platform
