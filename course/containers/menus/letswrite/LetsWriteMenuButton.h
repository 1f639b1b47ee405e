#pragma once

#include <string>

#include "platform/display/Classed.h"
#include "vellin/containers/menus/buttons/NavigationButton.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// A menu's button to one letter, fading in, with the label its menu gives it written on it.
class LetsWriteMenuButton
    : public platform::Classed<LetsWriteMenuButton, vellin::NavigationButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // "labelText", set by name.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  LetsWriteMenuButton() { LetsWriteMenuButton::setAnimation(); }

  // Shows the text in its first text field.
  void setLabelText(const std::string& value);

 protected:
  // Fades in over 0.8 s.
  void setAnimation() override;
};

}  // namespace tiravo
