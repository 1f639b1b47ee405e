/*
 * Makes a component usable by placeholders and restartable: RefreshManager knows it from its stage
 * hook until destroy. Placement and props stand apart from that. fitToBounds works on any display
 * object, which lets ButtonWithIcon share it, and initWithParams asks the virtual propertyTable(),
 * so a subclass extends the accepted names without overriding initWithParams.
 */
#include "vellin/display/components/ComponentWithPH.h"

#include "vellin/consts/CommonProps.h"
#include "vellin/interfaces/IMainApplication.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/RefreshManager.h"

namespace vellin {

const platform::ClassInfo& ComponentWithPH::staticClassInfo() {
  static const platform::ClassInfo info(
      "vellin.display.components.ComponentWithPH", &toolkit::CoreMC::staticClassInfo(),
      {"vellin.interfaces.IComponentWithPH", "vellin.interfaces.ILibraryComponent",
       "vellin.interfaces.IRefreshObserver"});
  return info;
}

const PropertyTable& ComponentWithPH::staticPropertyTable() {
  // Ends the chain of tables: there is no base table, and the empty list adds no names.
  static const PropertyTable table(nullptr, {});
  return table;
}

void ComponentWithPH::fitToBounds(platform::DisplayObject& component,
                                  const platform::Rect& bounds) {
  component.setX(bounds.x);
  component.setY(bounds.y);
  component.setWidth(bounds.width);
  component.setHeight(bounds.height);
}

void ComponentWithPH::initWithParams(const nlohmann::json& props) {
  propertyTable().apply(*this, props);
}

void ComponentWithPH::initWithStage() {
  CoreMC::initWithStage();
  // The aliasing constructor shares ownership of the whole component while pointing at its
  // observer base. shared_from_this() throws unless a shared_ptr already owns the object, so this
  // cannot move into the constructor.
  RefreshManager::registerObserver(
      std::shared_ptr<IRefreshObserver>(shared_from_this(), static_cast<IRefreshObserver*>(this)));
}

void ComponentWithPH::destroy() {
  RefreshManager::unregisterObserver(*this);
  CoreMC::destroy();
}

void ComponentWithPH::cacheAsBmpMatrix() {
  if (!AppPropsManager::getProp(CommonProps::HAS_TOUCHSCREEN).asBool())
    return;
  if (auto main = AppPropsManager::getProp(CommonProps::MAIN).as<IMainApplication>())
    main->cacheObjectAsBmpMatrix(*this);
}

}  // namespace vellin
