#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "course/interfaces/IColorButton.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

// The row of colour buttons of a colouring page; it knows the colour chosen last. The chosen
// button glows until another is chosen or the palette is activated again, which clears every
// glow but keeps the colour.
class ColorPalette : public platform::Classed<ColorPalette, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // `colorsOrder` on top of the base's properties.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Gives each button its colour and switches it on without glow; no button counts as the
  // glowing one any more. Asked before the buttons are known, it does this once they are.
  void activate() override;
  // Switches every button off, without glow.
  void deactivate() override;
  // The chosen colour; 0 when none is chosen.
  std::uint32_t selectedColor() const { return _selectedColor; }
  // No colour chosen; the buttons restore themselves.
  void refresh() override;

  // The colour of each button, bottom first.
  std::vector<std::uint32_t> colorsOrder;

 protected:
  void initWithComponents() override;

 private:
  void activateButtons();
  void colorSelected(platform::Event& event);
  void setSelectedColor(std::int32_t index);

  std::optional<std::vector<std::shared_ptr<IColorButton>>> colors;
  std::uint32_t _selectedColor = 0;
  std::int32_t selectedColorIndex = 0;
};

}  // namespace tiravo
