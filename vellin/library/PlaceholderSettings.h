#pragma once

#include <string>

namespace vellin {

// One placeholder's request: the component kind (a full class name from the catalogue),
// whether the placeholder's own children go to the component (a controller), and whether the
// component takes the placeholder's depth instead of going on top.
class PlaceholderSettings {
 public:
  explicit PlaceholderSettings(std::string componentType, bool isController = false,
                               bool addToSelfIndex = false)
      : componentType(std::move(componentType)),
        isController(isController),
        addToSelfIndex(addToSelfIndex) {}

  const std::string componentType;
  const bool isController;
  const bool addToSelfIndex;
};

}  // namespace vellin
