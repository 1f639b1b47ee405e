#pragma once

#include <any>
#include <cassert>
#include <cstdint>

#include "toolkit/events/EventWithData.h"

namespace vellin {

// What the button bar sends when one of its buttons is used.
class ButtonBarEvent : public toolkit::EventWithData {
 public:
  static constexpr const char* BUTTON_INTERACTION = "buttonInteraction";

  // The data of "buttonInteraction": the `ButtonBarButtons` identifier of the button used, and
  // whether it is down now (only a toggle button just switched on is).
  struct Interaction {
    std::int32_t button;
    bool isDown;
  };

  using EventWithData::EventWithData;

  // The fields of the event's data, which must be an Interaction.
  std::int32_t button() const { return interaction().button; }
  bool isDown() const { return interaction().isDown; }

 private:
  const Interaction& interaction() const {
    const auto* record = std::any_cast<Interaction>(&data);
    assert(record && "a button-bar event carries the button used");
    return *record;
  }
};

}  // namespace vellin
