#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/ButtonWithIcon.h"

namespace tiravo {

// A push button with the return arrow, with which a story panel leaves its focused view.
class ReturnButton : public platform::Classed<ReturnButton, vellin::ButtonWithIcon> {
 public:
  // Shows the return arrow.
  ReturnButton();

  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
