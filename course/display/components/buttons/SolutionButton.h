#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/ButtonWithIcon.h"

namespace tiravo {

// The tick button of an exercise: a toggle whose state tells the exercise whether to show its
// solution (down) or not (up). The exercise sets it down itself once everything is solved.
class SolutionButton : public platform::Classed<SolutionButton, vellin::ButtonWithIcon> {
 public:
  // Makes the button a toggle showing the tick.
  SolutionButton();

  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
