/*
 * Gives a CoreButton the placeholder interface that ComponentWithPH offers on another base,
 * borrowing its fitToBounds. The icon is applied in the stage hook, after any subclass constructor
 * has set iconType.
 */
#include "vellin/display/components/buttons/ButtonWithIcon.h"

#include "vellin/display/components/ComponentWithPH.h"
#include "vellin/display/components/buttons/misc/ButtonIcon.h"

namespace vellin {

const platform::ClassInfo& ButtonWithIcon::staticClassInfo() {
  static const platform::ClassInfo info(
      "vellin.display.components.buttons.ButtonWithIcon", &toolkit::CoreButton::staticClassInfo(),
      {"vellin.interfaces.IComponentWithPH", "vellin.interfaces.ILibraryComponent"});
  return info;
}

const PropertyTable& ButtonWithIcon::staticPropertyTable() {
  static const PropertyTable table(nullptr, {});
  return table;
}

void ButtonWithIcon::setBounds(const platform::Rect& bounds) {
  ComponentWithPH::fitToBounds(*this, bounds);
}

void ButtonWithIcon::initWithParams(const nlohmann::json& props) {
  propertyTable().apply(*this, props);
}

void ButtonWithIcon::initWithStage() {
  CoreButton::initWithStage();
  icon_ = getFirstChildOfType<ButtonIcon>();
  // Either pointer may be null, and then the icon child, if there is one, keeps the frame it has.
  // iconType is not owned here, so the object it points to must still exist at this moment.
  if (icon_ && iconType)
    icon_->setType(*iconType);
}

}  // namespace vellin
