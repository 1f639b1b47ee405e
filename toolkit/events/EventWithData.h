#pragma once

#include <any>
#include <string>

#include "platform/events/Event.h"

namespace toolkit {

// An event that carries one value of any kind, empty by default.
class EventWithData : public platform::Event {
 public:
  explicit EventWithData(std::string type, std::any data = {}, bool bubbles = false,
                         bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), data(std::move(data)) {}

  std::any data;
};

}  // namespace toolkit
