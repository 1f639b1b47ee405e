#pragma once

#include <string>

#include "platform/display/Classed.h"
#include "vellin/containers/menus/buttons/NavigationButton.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// A menu's button to one letter, growing in, with the label its menu gives it written on it.
class DictionaryMenuButton
    : public platform::Classed<DictionaryMenuButton, vellin::NavigationButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // "labelText", set by name.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  DictionaryMenuButton() { DictionaryMenuButton::setAnimation(); }

  // Shows the text in its first text field.
  void setLabelText(const std::string& value);

 protected:
  // Grows from nothing in 0.4 s, with back ease-out.
  void setAnimation() override;
};

}  // namespace tiravo
