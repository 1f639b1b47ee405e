/*
 * Keeps listeners by event type and calls them as an event travels from the farthest ancestor to
 * the target and, if it bubbles, back up. Frame listeners that do not capture are also mirrored
 * into the current FrameNotices list, which calls back through deliverFrameNotice. Removal erases
 * a list once it is empty, so hasEventListener can be a plain lookup.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

#include "platform/events/FrameNotices.h"

namespace platform {

EventDispatcher::~EventDispatcher() {
  auto it = listeners_.find(Event::FRAME);
  if (it == listeners_.end())
    return;
  // The frame list holds a raw pointer to this dispatcher, so its entries are withdrawn here.
  // Capturing registrations were not added there, and removing an unknown one does nothing.
  if (auto* notices = FrameNotices::current()) {
    for (const auto& registration : it->second)
      notices->remove(*this, registration.listener);
  }
}

void EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture,
                                       int priority) {
  auto& list = listeners_[type];
  for (const auto& registration : list) {
    if (registration.useCapture == useCapture && registration.listener == listener)
      return;
  }
  // Stable: among equal priorities, registration order.
  auto position = std::find_if(list.begin(), list.end(),
                               [priority](const Registration& r) { return r.priority < priority; });
  // The place is before the first lower priority: into 5, 0, 0 a new 3 goes second and a new 0
  // goes last.
  list.insert(position, Registration{listener, priority, useCapture});
  if (type == Event::FRAME && !useCapture) {
    if (auto* notices = FrameNotices::current())
      notices->add(*this, listener);
  }
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener,
                                          bool useCapture) {
  auto it = listeners_.find(type);
  if (it == listeners_.end())
    return;
  auto removed = std::erase_if(it->second, [&](const Registration& r) {
    return r.useCapture == useCapture && r.listener == listener;
  });
  if (it->second.empty())
    listeners_.erase(it);
  if (removed && type == Event::FRAME && !useCapture) {
    if (auto* notices = FrameNotices::current())
      notices->remove(*this, listener);
  }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return listeners_.find(type) != listeners_.end();
}

bool EventDispatcher::willTrigger(const std::string& type) const {
  if (hasEventListener(type))
    return true;
  std::vector<EventDispatcher*> ancestors;
  propagationPath(ancestors);
  return std::any_of(ancestors.begin(), ancestors.end(),
                     [&](EventDispatcher* d) { return d->hasEventListener(type); });
}

void EventDispatcher::propagationPath(std::vector<EventDispatcher*>&) const {}

std::string EventDispatcher::toString() const {
  return "[object EventDispatcher]";
}

void EventDispatcher::invoke(Event& event, EventPhase phase) {
  auto it = listeners_.find(event.type());
  if (it == listeners_.end())
    return;
  const bool capture = phase == EventPhase::Capturing;
  // Listeners added or removed by a listener take effect from the next dispatch.
  const auto snapshot = it->second;
  event.phase_ = phase;
  event.currentTarget_ = this;
  // Propagation is not tested inside this loop, so stopping it spares later dispatchers but not
  // the remaining listeners of this one.
  for (const auto& registration : snapshot) {
    if (phase != EventPhase::AtTarget && registration.useCapture != capture)
      continue;
    // A capturing listener hears events on their way to a descendant, not those sent to its own
    // dispatcher.
    if (phase == EventPhase::AtTarget && registration.useCapture)
      continue;
    registration.listener(event);
  }
}

// Needs no path or lookup, since FrameNotices has already chosen the listener.
void EventDispatcher::deliverFrameNotice(Event& event, const Listener& listener) {
  event.target_ = this;
  event.currentTarget_ = this;
  event.phase_ = EventPhase::AtTarget;
  listener(event);
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.target_ = this;
  // Cleared so that an event stopped in an earlier dispatch can be sent again.
  event.propagationStopped_ = false;

  std::vector<EventDispatcher*> ancestors;
  propagationPath(ancestors);
  // Ancestors may be destroyed by a listener on the way; each is checked before its turn.
  std::vector<std::weak_ptr<const void>> alive;
  alive.reserve(ancestors.size());
  for (auto* ancestor : ancestors)
    alive.push_back(ancestor->lifetimeToken());
  // A capturing ancestor may also destroy this dispatcher, so its own listeners are reached only
  // after this token is checked.
  auto selfAlive = lifetimeToken();

  // Runs from the farthest ancestor to the nearest: with three, i is 2, 1, 0. Testing before the
  // decrement keeps the unsigned index from wrapping when there are none.
  for (std::size_t i = ancestors.size(); i-- > 0 && !event.propagationStopped_;) {
    if (!alive[i].expired())
      ancestors[i]->invoke(event, EventPhase::Capturing);
  }
  if (!event.propagationStopped_ && !selfAlive.expired())
    invoke(event, EventPhase::AtTarget);
  if (event.bubbles()) {
    for (std::size_t i = 0; i < ancestors.size() && !event.propagationStopped_; ++i) {
      if (!alive[i].expired())
        ancestors[i]->invoke(event, EventPhase::Bubbling);
    }
  }
  event.phase_ = EventPhase::None;
  event.currentTarget_ = nullptr;
}

}  // namespace platform
