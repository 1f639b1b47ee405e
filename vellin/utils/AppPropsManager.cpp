#include "vellin/utils/AppPropsManager.h"

#include <stdexcept>

namespace vellin {

void AppPropsManager::setPropsObject(std::shared_ptr<IProps> value) {
  if (!props_)
    props_ = std::move(value);
}

IProps& AppPropsManager::held() {
  if (!props_)
    throw std::logic_error("No props sheet is installed.");
  return *props_;
}

PropValue AppPropsManager::getProp(const std::string& prop) {
  return held().getProp(prop);
}

void AppPropsManager::setProp(const std::string& prop, PropValue value) {
  held().setProp(prop, std::move(value));
}

}  // namespace vellin
