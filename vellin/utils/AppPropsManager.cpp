/*
 * Keeps one props sheet in the runtime's current state and sends reads and writes through one
 * accessor, which throws std::logic_error while no sheet is held.
 */
#include "vellin/utils/AppPropsManager.h"

#include <stdexcept>

#include "platform/runtime/Runtime.h"

namespace vellin {

AppPropsManager::Fields& AppPropsManager::fields() {
  return platform::currentState<Fields>();
}

void AppPropsManager::setPropsObject(std::shared_ptr<IProps> value) {
  auto& props = fields().props;
  // Passing null while nothing is held leaves the place free for a later sheet.
  if (!props)
    props = std::move(value);
}

IProps& AppPropsManager::held() {
  const auto& props = fields().props;
  if (!props)
    throw std::logic_error("No props sheet is installed.");
  return *props;
}

PropValue AppPropsManager::getProp(const std::string& prop) {
  return held().getProp(prop);
}

void AppPropsManager::setProp(const std::string& prop, PropValue value) {
  held().setProp(prop, std::move(value));
}

}  // namespace vellin
