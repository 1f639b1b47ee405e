/*
 * A fading letter button that is handed its label by name; the property table turns "labelText"
 * into a call of the setter.
 */
#include "course/containers/menus/letswrite/LetsWriteMenuButton.h"

#include <memory>

#include "course/containers/menus/MenuSetup.h"
#include "toolkit/display/behaviours/animation/AnimationFade.h"

namespace tiravo {

const platform::ClassInfo& LetsWriteMenuButton::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.menus.letswrite.LetsWriteMenuButton",
      &vellin::NavigationButton::staticClassInfo());
  return info;
}

// The table is built on the first call and chained to the inherited one, so the base button's
// properties stay within reach.
const vellin::PropertyTable& LetsWriteMenuButton::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::NavigationButton::staticPropertyTable(),
      {vellin::PropertyTable::setter("labelText", &LetsWriteMenuButton::setLabelText)});
  return table;
}

void LetsWriteMenuButton::setAnimation() {
  animation = std::make_shared<toolkit::AnimationFade>(*this, 0.8);
}

void LetsWriteMenuButton::setLabelText(const std::string& value) {
  showInFirstTextField(*this, value);
}

}  // namespace tiravo
