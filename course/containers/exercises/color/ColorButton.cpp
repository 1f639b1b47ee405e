/*
 * Ties the swatch's frame to its colour and the glow to its state: a click sets the filter, while
 * activating, deactivating or refreshing clears it.
 */
#include "course/containers/exercises/color/ColorButton.h"

#include <algorithm>

#include "course/consts/Colors.h"
#include "toolkit/utils/VisualUtil.h"

namespace tiravo {

ColorButton::ColorButton() {
  gotoAndStop(1);
  // Starts switched off. The call is qualified because a constructor does not dispatch to a
  // subclass's override.
  ColorButton::deactivate();
}

const platform::ClassInfo& ColorButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.color.ColorButton",
                                        &vellin::SimpleButton::staticClassInfo(),
                                        {"vendel.tiravo.interfaces.IColorButton"});
  return info;
}

void ColorButton::activate() {
  setFilters({});
  SimpleButton::activate();
}

void ColorButton::deactivate() {
  setFilters({});
  SimpleButton::deactivate();
}

void ColorButton::setColor(std::uint32_t value) {
  _color = value;
  const auto at = std::find(Colors::ALL.begin(), Colors::ALL.end(), value);
  // Frames count from 1, so a colour at index 2 shows frame 3. An unknown colour shows frame 1,
  // yet color() still returns it.
  gotoAndStop(at == Colors::ALL.end() ? 1 : static_cast<int>(at - Colors::ALL.begin()) + 1);
}

void ColorButton::mouseClick(platform::Event& click) {
  setFilters({toolkit::VisualUtil::GF});
  SimpleButton::mouseClick(click);
}

void ColorButton::refresh() {
  SimpleButton::refresh();
  activate();
}

}  // namespace tiravo
