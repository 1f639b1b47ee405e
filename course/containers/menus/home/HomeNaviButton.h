#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/buttons/NavigationButton.h"

namespace tiravo {

// A ready-made button of the home menus: one frame per index it can be given, fading in.
class HomeNaviButton : public platform::Classed<HomeNaviButton, vellin::NavigationButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  HomeNaviButton() { HomeNaviButton::setAnimation(); }

  // Stores the index and shows the frame of that number.
  virtual void setIndex(int value);

 protected:
  // For a subclass that puts its own behaviour in place of the fade: a fade made first would
  // leave the subclass's button transparent.
  struct WithOwnAnimation {};
  explicit HomeNaviButton(WithOwnAnimation) {}

  // Fades in over 0.8 s.
  void setAnimation() override;

  int _index = 0;
};

}  // namespace tiravo
