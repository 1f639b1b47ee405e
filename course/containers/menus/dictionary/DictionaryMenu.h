#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/NavigationMenu.h"

namespace tiravo {

// The picture dictionary menu: button i leads to the folder "Letter " and i + 1 and shows its
// letter pair.
class DictionaryMenu : public platform::Classed<DictionaryMenu, vellin::NavigationMenu> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  void setButtonPaths() override;
};

}  // namespace tiravo
