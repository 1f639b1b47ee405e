/*
 * Sets up the bar button's entrance, exit and shadow once, in the constructor: the inherited
 * animation field gets a scale behaviour bound to this button, and the filter list becomes a
 * single drop shadow.
 */
#include "course/display/buttonbar/buttons/TiravoButtonBarButton.h"

#include <cstdint>
#include <memory>

#include "platform/display/Filters.h"
#include "toolkit/display/behaviours/animation/AnimationScale.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/utils/AppPropsManager.h"

namespace tiravo {

TiravoButtonBarButton::TiravoButtonBarButton() {
  animation = std::make_shared<toolkit::AnimationScale>(*this);
  // The colour is read once per button, so a later change of the property does not recolour
  // buttons already made.
  const auto color = static_cast<std::uint32_t>(
      vellin::AppPropsManager::getProp(vellin::CommonProps::COLOR).asInt());
  setFilters({std::make_shared<platform::DropShadowFilter>(
      /*distance=*/8, /*angle=*/20, color, /*alpha=*/1, /*blurX=*/14, /*blurY=*/14,
      /*strength=*/1, /*quality=*/1, /*inner=*/false, /*knockout=*/false,
      /*hideObject=*/false)});
}

const platform::ClassInfo& TiravoButtonBarButton::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.display.buttonbar.buttons.TiravoButtonBarButton",
      &vellin::ButtonBarButton::staticClassInfo());
  return info;
}

}  // namespace tiravo
