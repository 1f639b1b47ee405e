#pragma once

#include <memory>
#include <string>

#include "toolkit/events/EventWithData.h"
#include "vellin/interfaces/IExternalSWF.h"

namespace vellin {

// The movie load manager's answers. "complete" and "isLoaded" carry the movie in a Data
// record; "isLoading" and "failed" (the movie could not be loaded) carry nothing.
class LoadEvent : public toolkit::EventWithData {
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* IS_LOADED = "isLoaded";
  static constexpr const char* IS_LOADING = "isLoading";
  static constexpr const char* FAILED = "failed";

  struct Data {
    std::shared_ptr<IExternalSWF> swf;
  };

  explicit LoadEvent(std::string type, std::any data = {}, bool bubbles = false,
                     bool cancelable = false)
      : EventWithData(std::move(type), std::move(data), bubbles, cancelable) {}

  // The movie of the record, or null when the event carries none.
  std::shared_ptr<IExternalSWF> swf() const {
    const auto* record = std::any_cast<Data>(&data);
    return record ? record->swf : nullptr;
  }
};

}  // namespace vellin
