/*
 * Keeps one record per event type beside the platform's own listener list, and builds the one-time
 * stage hook and the teardown on those records. The constructor takes the added-to-stage slot;
 * when that event arrives, stageReached calls the virtual initWithStage, whose base version gives
 * the slot back.
 */
#include "toolkit/display/core/CoreMC.h"

#include <algorithm>

namespace toolkit {

CoreMC::CoreMC() {
  setTabEnabled(false);
  // The factory never makes an object on the stage: one made for the stage is put there when
  // it is complete, and this listener runs the hook then.
  addEventListener(platform::Event::ADDED_TO_STAGE,
                   platform::Listener::bind(this, &CoreMC::stageReached));
}

const platform::ClassInfo& CoreMC::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.core.CoreMC",
                                        &platform::Clip::staticClassInfo(), {},
                                        /*isAbstract=*/true);
  return info;
}

void CoreMC::stageReached(platform::Event&) {
  initWithStage();
}

void CoreMC::initWithStage() {
  removeEventListener(platform::Event::ADDED_TO_STAGE,
                      platform::Listener::bind(this, &CoreMC::stageReached));
}

void CoreMC::activate() {
  _isActivated = true;
}

void CoreMC::deactivate() {
  _isActivated = false;
}

void CoreMC::addEventListener(const std::string& type, platform::Listener listener, bool, int) {
  auto held = std::find_if(eventObjects_.begin(), eventObjects_.end(),
                           [&](const EventObject& record) { return record.type() == type; });
  if (held != eventObjects_.end())
    return;
  // The record takes a copy first, because the next line moves the listener away.
  eventObjects_.emplace_back(type, listener);
  Clip::addEventListener(type, std::move(listener), false, 0);
}

void CoreMC::removeEventListener(const std::string& type, const platform::Listener& listener,
                                 bool) {
  auto held = std::find_if(eventObjects_.begin(), eventObjects_.end(),
                           [&](const EventObject& record) { return record.type() == type; });
  if (held == eventObjects_.end())
    return;
  eventObjects_.erase(held);
  Clip::removeEventListener(type, listener, false);
}

void CoreMC::removeListeners() {
  for (auto count = eventObjects_.size(); count > 0 && !eventObjects_.empty(); --count) {
    // A copy, since the removal erases the record that a reference would point to.
    const EventObject first = eventObjects_.front();
    removeEventListener(first.type(), first.listener());
  }
}

void CoreMC::destroy() {
  // Holds the clip until the end, in case the teardown drops its last other owner.
  auto keepAlive = weak_from_this().lock();
  removeListeners();
  for (int count = numChildren(); count > 0; --count) {
    // The remaining children move down after each removal, so the next one is at index 0 again.
    auto child = removeChildAt(0);
    if (auto clip = std::dynamic_pointer_cast<CoreMC>(child))
      clip->destroy();
  }
  eventObjects_.clear();
}

}  // namespace toolkit
