#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/NavigationMenu.h"

namespace tiravo {

// The songs menu: one button per song folder; every button but the last, the alphabet song, is
// labelled with its folder's name.
class SongsMenu : public platform::Classed<SongsMenu, vellin::NavigationMenu> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  void setButtonPaths() override;
};

}  // namespace tiravo
