#pragma once

#include "toolkit/events/EventWithData.h"

namespace toolkit {

// How components tell their owners that their state changed or a part was chosen.
class ComponentEvent : public EventWithData {
 public:
  // The component's state changed; selectable items send a record with `selected`.
  static constexpr const char* UPDATED = "updated";
  static constexpr const char* SELECTED = "selected";
  static constexpr const char* DESELECTED = "deselected";

  using EventWithData::EventWithData;
};

}  // namespace toolkit
