#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/NavigationMenu.h"

namespace tiravo {

// A unit's lesson menu: its buttons lead to the folders "Activity 1" upwards, over a picture framed
// by a thin border.
class LessonMenu : public platform::Classed<LessonMenu, vellin::NavigationMenu> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  // Sets the buttons up, then frames the picture, the lowest child, with a border on top.
  void initWithComponents() override;
  void setButtonPaths() override;
};

}  // namespace tiravo
