#pragma once

#include "platform/display/Classed.h"
#include "toolkit/display/components/buttons/CoreButton.h"

namespace tiravo {

// The plain button that opens and closes the bar's section sub-menu. The application sheet can
// switch it off for good ("BUTTONBAR_SUBMENU_DISABLED"): it then stays drawn up but takes no
// press.
class SubMenuButton : public platform::Classed<SubMenuButton, toolkit::CoreButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();

 protected:
  // Up and active as every button; then off when the sheet disables the sub-menu.
  void initWithStage() override;
};

}  // namespace tiravo
