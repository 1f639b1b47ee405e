/*
 * Takes its label by property name: "labelText" goes through the property table to the setter,
 * which writes on the button.
 */
#include "course/containers/menus/dictionary/DictionaryMenuButton.h"

#include <memory>

#include "course/containers/menus/MenuSetup.h"
#include "toolkit/display/behaviours/animation/AnimationScale.h"

namespace tiravo {

const platform::ClassInfo& DictionaryMenuButton::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.menus.dictionary.DictionaryMenuButton",
      &vellin::NavigationButton::staticClassInfo());
  return info;
}

// The inherited table is the parent, and the setter is entered under the exact name labelButtons
// sets; under another name the button would keep its label.
const vellin::PropertyTable& DictionaryMenuButton::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::NavigationButton::staticPropertyTable(),
      {vellin::PropertyTable::setter("labelText", &DictionaryMenuButton::setLabelText)});
  return table;
}

void DictionaryMenuButton::setAnimation() {
  animation = std::make_shared<toolkit::AnimationScale>(*this);
}

void DictionaryMenuButton::setLabelText(const std::string& value) {
  showInFirstTextField(*this, value);
}

}  // namespace tiravo
