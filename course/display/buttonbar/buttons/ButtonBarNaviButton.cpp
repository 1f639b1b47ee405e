/*
 * Adds nothing to CoreButton except its own class record, which is built on the first call and
 * linked to the base's.
 */
#include "course/display/buttonbar/buttons/ButtonBarNaviButton.h"

namespace tiravo {

const platform::ClassInfo& ButtonBarNaviButton::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.display.buttonbar.buttons.ButtonBarNaviButton",
      &toolkit::CoreButton::staticClassInfo());
  return info;
}

}  // namespace tiravo
