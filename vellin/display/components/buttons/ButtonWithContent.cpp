/*
 * Adds only class information; clicking comes from ClickButton, and the handling of children and
 * placeholders from ControllerWithPH.
 */
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace vellin {

const platform::ClassInfo& ButtonWithContent::staticClassInfo() {
  static const platform::ClassInfo info("vellin.display.components.buttons.ButtonWithContent",
                                        &ControllerWithPH::staticClassInfo());
  return info;
}

}  // namespace vellin
