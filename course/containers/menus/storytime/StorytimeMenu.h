#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/NavigationMenu.h"

namespace tiravo {

// A menu of the story folders beside its movie, "Storytime 1" upwards.
class StorytimeMenu : public platform::Classed<StorytimeMenu, vellin::NavigationMenu> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  void setButtonPaths() override;
};

}  // namespace tiravo
