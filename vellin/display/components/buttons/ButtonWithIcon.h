#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "course/enum/ButtonIconTypes.h"
#include "platform/display/Classed.h"
#include "toolkit/display/components/buttons/CoreButton.h"
#include "vellin/interfaces/IComponentWithPH.h"
#include "vellin/library/PropertyTable.h"

namespace vellin {

class ButtonIcon;

// A frame-based button that a placeholder can put on a page, showing one of the icons of its
// icon child. The icon is chosen when the button first reaches the stage.
class ButtonWithIcon : public platform::Classed<ButtonWithIcon, toolkit::CoreButton>,
                       public virtual IComponentWithPH {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // The properties that props set by name: the display properties only.
  static const PropertyTable& staticPropertyTable();
  virtual const PropertyTable& propertyTable() const { return staticPropertyTable(); }

  // Moves to (x, y), then sets the width and then the height.
  void setBounds(const platform::Rect& bounds) override;
  void initWithParams(const nlohmann::json& props) override;

  // The icon to show; a subclass's constructor sets it.
  const tiravo::ButtonIconTypes* iconType = nullptr;

 protected:
  // Up and active, then the lowest icon child shows the icon type's frame. Without an icon
  // type or an icon child the button shows no particular icon.
  void initWithStage() override;

 private:
  std::shared_ptr<ButtonIcon> icon_;
};

}  // namespace vellin
