#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/events/Event.h"
#include "vellin/display/components/ComponentWithPH.h"
#include "vellin/interfaces/IControllerWithPH.h"

namespace vellin {

// The base of the components made of other components. Its placeholder hands it its child
// clips; it waits until the placeholders among them have been replaced and then wires its
// parts in initWithComponents, once.
class ControllerWithPH : public platform::Classed<ControllerWithPH, ComponentWithPH>,
                         public IControllerWithPH {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Moves to (x, y) only: a controller is never scaled, so the children it receives keep
  // their own positions and sizes.
  void setBounds(const platform::Rect& bounds) override;
  // Adds the children on top, then waits for the placeholders among the direct children; with
  // none, initWithComponents runs before this returns.
  void addChildren(const std::vector<std::shared_ptr<platform::DisplayObject>>& children) override;

 protected:
  // Finds the parts among the children and wires them together.
  virtual void initWithComponents() {}

 private:
  void managePlaceholders();
  void placeholderReady(platform::Event& event);

  std::vector<std::shared_ptr<platform::DisplayObject>> placeholders_;
  std::int32_t placeholdersNum_ = 0;
};

}  // namespace vellin
