#pragma once

#include <string>

#include "vellin/utils/AppPropsManager.h"

namespace vellin {

// The application prop's text; empty while it has not been written.
inline std::string propText(const char* key) {
  const PropValue value = AppPropsManager::getProp(key);
  return value.isText() ? value.asText() : std::string();
}

}  // namespace vellin
