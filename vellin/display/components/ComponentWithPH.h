#pragma once

#include <nlohmann/json.hpp>

#include "platform/display/Classed.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/interfaces/IComponentWithPH.h"
#include "vellin/interfaces/IRefreshObserver.h"
#include "vellin/library/PropertyTable.h"

namespace vellin {

// The base of the plain components that placeholders put on a page: it takes the
// placeholder's bounds by moving and scaling itself, copies the props onto its properties by
// name, and is restarted by the refresh button from its first arrival on the stage to its
// destroy.
class ComponentWithPH : public platform::Classed<ComponentWithPH, toolkit::CoreMC>,
                        public virtual IComponentWithPH,
                        public IRefreshObserver {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // The properties that props set by name. A subclass with properties of its own declares a
  // table chained to its base's and returns it from both.
  static const PropertyTable& staticPropertyTable();
  virtual const PropertyTable& propertyTable() const { return staticPropertyTable(); }

  // Moves to (x, y), then sets the width and then the height.
  void setBounds(const platform::Rect& bounds) override { fitToBounds(*this, bounds); }
  // What setBounds does, for components that stand on another base.
  static void fitToBounds(platform::DisplayObject& component, const platform::Rect& bounds);
  void initWithParams(const nlohmann::json& props) override;
  // Leaves the refresh list, then empties the clip.
  void destroy() override;
  void refresh() override {}

 protected:
  // Joins the refresh list.
  void initWithStage() override;
  // On touch screens, asks the running application to draw this component from a bitmap.
  void cacheAsBmpMatrix();
};

}  // namespace vellin
