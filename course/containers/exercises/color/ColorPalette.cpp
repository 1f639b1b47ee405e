/*
 * Keeps the chosen colour apart from the index of the glowing button, so a glow can be cleared
 * without losing the choice. The buttons are collected during wiring, and activation before that
 * is made up for there. A click then runs through colorSelected(), which finds the button's index,
 * to setSelectedColor(), which stores the colour and clears the former glow.
 */
#include "course/containers/exercises/color/ColorPalette.h"

#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace tiravo {

const platform::ClassInfo& ColorPalette::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.color.ColorPalette",
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

const vellin::PropertyTable& ColorPalette::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ControllerWithPH::staticPropertyTable(),
      {vellin::PropertyTable::field("colorsOrder", &ColorPalette::colorsOrder)});
  return table;
}

void ColorPalette::initWithComponents() {
  ControllerWithPH::initWithComponents();
  // Until this point `colors` has no value, which tells a palette not yet wired from one without
  // buttons.
  colors.emplace();
  collectChildrenToVector(*colors);
  // An exercise that wired itself first has asked for the activation already.
  if (_isActivated)
    activateButtons();
}

void ColorPalette::activate() {
  ControllerWithPH::activate();
  if (colors)
    activateButtons();
}

void ColorPalette::activateButtons() {
  for (std::size_t i = 0; i < colors->size(); ++i) {
    auto& button = *(*colors)[i];
    // A button must also be a CoreMC to be listened to; for one that is not, the cast throws
    // std::bad_cast.
    dynamic_cast<toolkit::CoreMC&>(button).addEventListener(
        toolkit::ButtonEvent::CLICKED,
        platform::Listener::bind(this, &ColorPalette::colorSelected));
    // With four buttons and three colours, the last button keeps the colour it had.
    if (i < colorsOrder.size())
      button.setColor(colorsOrder[i]);
    button.activate();
  }
  selectedColorIndex = -1;
}

void ColorPalette::deactivate() {
  ControllerWithPH::deactivate();
  if (colors) {
    for (const auto& button : *colors)
      button->deactivate();
  }
}

void ColorPalette::colorSelected(platform::Event& event) {
  for (std::size_t i = 0; i < colors->size(); ++i) {
    // Compared as EventDispatcher pointers, because with several base classes the address of the
    // IColorButton part can differ from the target's.
    if (dynamic_cast<platform::EventDispatcher*>((*colors)[i].get()) != event.target())
      continue;
    if (static_cast<std::int32_t>(i) != selectedColorIndex)
      setSelectedColor(static_cast<std::int32_t>(i));
    return;
  }
}

void ColorPalette::setSelectedColor(std::int32_t index) {
  _selectedColor = (*colors)[static_cast<std::size_t>(index)]->color();
  // The new button already glows from its own click. Going from index 2 to 4, button 2 is
  // activated to lose its glow; at -1 there is none to clear.
  if (selectedColorIndex > -1)
    (*colors)[static_cast<std::size_t>(selectedColorIndex)]->activate();
  selectedColorIndex = index;
}

void ColorPalette::refresh() {
  ControllerWithPH::refresh();
  _selectedColor = 0;
  selectedColorIndex = -1;
}

}  // namespace tiravo
