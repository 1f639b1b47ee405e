#pragma once

#include <string>

#include "platform/events/EventDispatcher.h"

namespace toolkit {

// One listener of a base clip, recorded with its event type; never changed once made.
class EventObject {
 public:
  EventObject(std::string type, platform::Listener listener)
      : type_(std::move(type)), listener_(std::move(listener)) {}

  const std::string& type() const { return type_; }
  const platform::Listener& listener() const { return listener_; }

 private:
  std::string type_;
  platform::Listener listener_;
};

}  // namespace toolkit
