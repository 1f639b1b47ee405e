#pragma once

#include "course/containers/menus/home/HomeNaviButton.h"
#include "platform/display/Classed.h"

namespace tiravo {

// A home menu's unit button: the frame of its index, with the index written on it; it grows
// in.
class HomeUnitButton : public platform::Classed<HomeUnitButton, HomeNaviButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  HomeUnitButton() : Classed(WithOwnAnimation{}) { HomeUnitButton::setAnimation(); }

  // Shows the frame of the index, and the index in its first text field.
  void setIndex(int value) override;

 protected:
  // Grows from nothing in 0.4 s, with back ease-out.
  void setAnimation() override;
};

}  // namespace tiravo
