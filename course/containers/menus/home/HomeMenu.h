#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/NavigationMenu.h"

namespace tiravo {

// A home menu of the thirteen units and five sections (stories, review, extra check, alphabet,
// activity book).
class HomeMenu : public platform::Classed<HomeMenu, vellin::NavigationMenu> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  void setButtonPaths() override;
};

}  // namespace tiravo
