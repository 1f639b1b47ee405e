#pragma once

#include <memory>

#include "course/props/TiravoProps1a.h"
#include "vellin/utils/AppPropsManager.h"

namespace vellin::testing {

// The application sheet the engine's tests run with: the course's own, installed first as the
// course's entry points do.
struct EngineTestSheet {
  static void install() {
    AppPropsManager::setPropsObject(std::make_shared<tiravo::TiravoProps1a>());
  }
};

}  // namespace vellin::testing
