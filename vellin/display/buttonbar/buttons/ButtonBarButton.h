#pragma once

#include <memory>

#include "toolkit/display/behaviours/interfaces/IAnimationBehaviour.h"
#include "toolkit/display/components/buttons/CoreButton.h"
#include "vellin/interfaces/IButtonBarButton.h"

namespace vellin {

// The base of the bar's buttons: a frame-based button that comes into view and leaves it
// through its animation, which each concrete button sets in its constructor.
class ButtonBarButton : public platform::Classed<ButtonBarButton, toolkit::CoreButton>,
                        public IButtonBarButton {
 public:
  static const platform::ClassInfo& staticClassInfo();

  void animationInit() override;
  void animationTerminate() override;

 protected:
  std::shared_ptr<toolkit::IAnimationBehaviour> animation;
};

}  // namespace vellin
