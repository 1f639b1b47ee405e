#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/NavigationMenu.h"

namespace tiravo {

// The letter-writing menu: button i leads to the folder "Letter " and i + 1 and shows its capital.
class LetsWriteMenu : public platform::Classed<LetsWriteMenu, vellin::NavigationMenu> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  void setButtonPaths() override;
};

}  // namespace tiravo
