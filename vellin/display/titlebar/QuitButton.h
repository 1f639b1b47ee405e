#pragma once

#include "toolkit/display/components/buttons/CoreButton.h"

namespace vellin {

// The title bar's quit button: a plain frame-based button that the library's title bar symbol
// holds, with no behaviour beyond the base button's "btnClicked".
class QuitButton : public platform::Classed<QuitButton, toolkit::CoreButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace vellin
