#pragma once

#include "platform/display/Classed.h"
#include "vellin/containers/menus/NavigationMenu.h"

namespace tiravo {

// A menu of the review folders beside its movie, "Review 1" upwards.
class ReviewMenu : public platform::Classed<ReviewMenu, vellin::NavigationMenu> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  void setButtonPaths() override;
};

}  // namespace tiravo
