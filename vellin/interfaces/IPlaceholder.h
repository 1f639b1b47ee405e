#pragma once

#include <nlohmann/json.hpp>

#include "vellin/library/PlaceholderSettings.h"

namespace vellin {

// A content page's request for a component: the kind with its flags, and the props.
class IPlaceholder {
 public:
  virtual ~IPlaceholder() = default;

  // Takes the request; a placeholder on the stage is replaced by its component at once.
  virtual void setup(const PlaceholderSettings& settings,
                     const nlohmann::json& componentParams = nullptr) = 0;

 protected:
  IPlaceholder() = default;
  IPlaceholder(const IPlaceholder&) = default;
  IPlaceholder& operator=(const IPlaceholder&) = default;
};

}  // namespace vellin
