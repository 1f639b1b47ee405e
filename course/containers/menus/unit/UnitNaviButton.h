#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/buttons/NaviButtonWithContent.h"

namespace tiravo {

// A unit menu's button whose look is its placeholder's children, framed by a thin border; it
// fades in.
class UnitNaviButton : public platform::Classed<UnitNaviButton, vellin::NaviButtonWithContent> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  UnitNaviButton() { UnitNaviButton::setAnimation(); }

 protected:
  // Frames the children with a border of the lowest child's size.
  void initWithComponents() override;
  // Fades in over 0.8 s.
  void setAnimation() override;
};

}  // namespace tiravo
