#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/buttons/NavigationTarget.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace vellin {

// A menu's link to another content movie, clicked as a whole.
class NavigationButton
    : public platform::Classed<NavigationButton, NavigationTarget<SimpleButton>> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace vellin
