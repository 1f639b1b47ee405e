#pragma once

#include <string>

#include "platform/display/Classed.h"
#include "vellin/containers/menus/buttons/NavigationTarget.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace vellin {

// A menu's link to another content movie whose look is made of the child clips its
// placeholder hands over; the children keep their pointer input.
class NaviButtonWithContent
    : public platform::Classed<NaviButtonWithContent, NavigationTarget<ButtonWithContent>> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  void setPathToNavigate(const std::string& name, bool relative = true) final {
    NavigationTarget::setPathToNavigate(name, relative);
  }
};

}  // namespace vellin
