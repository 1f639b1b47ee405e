#pragma once

#include <nlohmann/json.hpp>

#include "platform/display/Geometry.h"
#include "vellin/interfaces/ILibraryComponent.h"

namespace vellin {

// A component that a placeholder can put in its place: it takes the placeholder's bounds and
// its props.
class IComponentWithPH : public virtual ILibraryComponent {
 public:
  // Moves the component to the rectangle's corner and fits it to the rectangle's size.
  virtual void setBounds(const platform::Rect& bounds) = 0;
  // Copies each prop whose key names a property of the component; null copies nothing.
  virtual void initWithParams(const nlohmann::json& props) = 0;
};

}  // namespace vellin
