#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/buttonbar/buttons/ButtonBarButton.h"

namespace tiravo {

// The course's bar button: a plain button that grows in from nothing, overshooting a little,
// and shrinks away, with a soft drop shadow in the course colour.
class TiravoButtonBarButton
    : public platform::Classed<TiravoButtonBarButton, vellin::ButtonBarButton> {
 public:
  // Takes its placed scale as the one to grow back to and shrinks to nothing at once.
  TiravoButtonBarButton();

  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
