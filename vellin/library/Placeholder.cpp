#include "vellin/library/Placeholder.h"

#include <cassert>
#include <stdexcept>
#include <vector>

#include "platform/events/Event.h"
#include "vellin/interfaces/IControllerWithPH.h"
#include "vellin/library/LibraryManager.h"

namespace vellin {

Placeholder::Placeholder() {
  setVisible(false);
}

const platform::ClassInfo& Placeholder::staticClassInfo() {
  static const platform::ClassInfo info("vellin.library.Placeholder",
                                        &toolkit::CoreMC::staticClassInfo(),
                                        {"vellin.interfaces.IPlaceholder"});
  return info;
}

void Placeholder::setup(const PlaceholderSettings& settings,
                        const nlohmann::json& componentParams) {
  settings_.emplace(settings);
  componentParams_ = componentParams;
  if (isOnStage())
    initComponent();
}

bool Placeholder::setup(const platform::PlaceholderSetup& request) {
  setup(PlaceholderSettings(request.componentType, request.isController, request.addToSelfIndex),
        request.props);
  return true;
}

void Placeholder::initComponent() {
  auto self = shared_from_this();
  const auto& kind = settings_->componentType;
  auto made = LibraryManager::getObject(kind);
  component_ = std::dynamic_pointer_cast<IComponentWithPH>(made);
  auto object = std::dynamic_pointer_cast<platform::DisplayObject>(made);
  auto controller = std::dynamic_pointer_cast<IControllerWithPH>(made);
  if (!component_ || !object)
    throw std::runtime_error("\"" + kind + "\" is no component that a placeholder can place");
  if (settings_->isController && !controller)
    throw std::runtime_error("\"" + kind + "\" is no controller");

  component_->setBounds({x(), y(), width(), height()});
  if (settings_->isController) {
    std::vector<std::shared_ptr<platform::DisplayObject>> children;
    while (numChildren() > 0)
      children.push_back(removeChildAt(0));
    controller->addChildren(children);
  }
  component_->initWithParams(componentParams_);

  auto* holder = parent();
  assert(holder && "a placeholder on the stage has a parent");
  if (settings_->addToSelfIndex)
    holder->addChildAt(object, holder->childIndex(*this));
  else
    holder->addChild(object);
  holder->removeChild(*this);

  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
  destroy();
}

}  // namespace vellin
