#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "vellin/interfaces/IComponentWithPH.h"

namespace vellin {

// A component made of other components: its placeholder hands it its own child clips.
class IControllerWithPH : public virtual IComponentWithPH {
 public:
  // Adds the children, in list order, on top of the controller's own.
  virtual void addChildren(
      const std::vector<std::shared_ptr<platform::DisplayObject>>& children) = 0;
};

}  // namespace vellin
