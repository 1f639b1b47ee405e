#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/buttons/NavigationButton.h"

namespace tiravo {

// A lesson menu's button to one activity, with a drop shadow. It grows in to the size its
// placeholder gave it, so it takes its behaviour only on the stage, once sized.
class LessonNaviButton : public platform::Classed<LessonNaviButton, vellin::NavigationButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  LessonNaviButton();

 protected:
  // Grows from nothing back to the scale it has now, and shrinks it to nothing until then.
  void initWithStage() override;
  // No behaviour of its own before the stage.
  void setAnimation() override {}
};

}  // namespace tiravo
