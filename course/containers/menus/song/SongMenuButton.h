#pragma once

#include <string>

#include "platform/display/Classed.h"
#include "vellin/containers/menus/buttons/NavigationButton.h"

namespace tiravo {

// A menu's button that writes the name of its target folder on itself; it grows in.
class SongMenuButton : public platform::Classed<SongMenuButton, vellin::NavigationButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  SongMenuButton() { SongMenuButton::setAnimation(); }

  // Shows the name in its first text field, then takes the target.
  void setPathToNavigate(const std::string& name, bool relative = true) override;

 protected:
  // Grows from nothing in 0.4 s, with back ease-out.
  void setAnimation() override;
};

}  // namespace tiravo
