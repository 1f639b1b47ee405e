/*
 * Swaps a placeholder on the stage for the component it asks for. Both setup calls store the
 * request and, on the stage, lead to initComponent, which gets the component from LibraryManager,
 * gives it bounds, children and props, and puts it into the placeholder's parent. Faulty props go
 * to the error sink and do not stop the swap, while a wrong kind throws before anything is moved.
 */
#include "vellin/library/Placeholder.h"

#include <cassert>
#include <stdexcept>
#include <vector>

#include "platform/base/ErrorSink.h"
#include "platform/events/Event.h"
#include "platform/movie/MovieError.h"
#include "platform/runtime/Runtime.h"
#include "vellin/display/components/ComponentWithPH.h"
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
  // The settings have const members and cannot be assigned, so emplace builds them anew.
  settings_.emplace(settings);
  componentParams_ = componentParams;
  if (isOnStage())
    initComponent();
}

bool Placeholder::setup(const platform::PlaceholderSetup& request) {
  // Stored before setup, which may build the component at once and report faults with this file
  // and path.
  propsFile_ = request.file;
  propsPath_ = request.propsPath;
  setup(PlaceholderSettings(request.componentType, request.isController, request.addToSelfIndex),
        request.props);
  return true;
}

void Placeholder::reportPropsFault(const std::string& path, const std::string& expected) const {
  const auto message = propsFile_.empty()
                           ? "The placeholder's props " + expected
                           : platform::MovieError{propsFile_, path, expected}.message();
  platform::Runtime::current().errorSink()(std::make_exception_ptr(std::runtime_error(message)));
}

nlohmann::json Placeholder::settableProps(const platform::DisplayObject& component) const {
  auto props = componentParams_;
  // Only a ComponentWithPH has a property table to check against; other components get the props
  // unfiltered.
  const auto* table = dynamic_cast<const ComponentWithPH*>(&component);
  if (!table)
    return props;
  for (const auto& fault : table->propertyTable().faults(component, props)) {
    reportPropsFault(propsPath_ + "/" + fault.key, "a value the prop \"" + fault.key + "\" of " +
                                                       settings_->componentType + " takes (" +
                                                       fault.reason + ")");
    // Erasing is possible inside the loop because it runs over the list of faults, not over the
    // props.
    props.erase(fault.key);
  }
  return props;
}

void Placeholder::initComponent() {
  // Removal from the parent may drop the last other reference, and the event and destroy still
  // need this object.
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
    // Taking child 0 each time keeps the children in their depth order.
    while (numChildren() > 0)
      children.push_back(removeChildAt(0));
    controller->addChildren(children);
  }
  // A prop of the wrong type is reported with where it stands and left out; the others are set,
  // and the component takes its place even when it fails on its props.
  try {
    component_->initWithParams(settableProps(*object));
  } catch (...) {
    reportPropsFault(propsPath_, "props that " + kind + " takes: " +
                                     platform::describeException(std::current_exception()));
  }

  auto* holder = parent();
  assert(holder && "a placeholder on the stage has a parent");
  // The component pushes the placeholder up one place: at index 2 it takes 2, the placeholder
  // moves to 3, and removing that leaves the component at 2.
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
