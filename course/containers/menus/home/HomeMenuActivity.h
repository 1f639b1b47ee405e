#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/NavigationMenu.h"

namespace tiravo {

// The home movie's menu: the thirteen units, the three reviews and the letter-writing folder.
class HomeMenuActivity : public platform::Classed<HomeMenuActivity, vellin::NavigationMenu> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  void setButtonPaths() override;
};

}  // namespace tiravo
