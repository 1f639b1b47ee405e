#pragma once

#include <cstdint>

#include "course/interfaces/IColorButton.h"
#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// A colour swatch of a palette: its frames show the six colours in the order of `Colors::ALL`.
// It takes no taps until its palette activates it; a tap makes it glow.
class ColorButton : public platform::Classed<ColorButton, vellin::SimpleButton>,
                    public IColorButton {
 public:
  ColorButton();

  static const platform::ClassInfo& staticClassInfo();

  // Clears the glow, then takes taps.
  void activate() override;
  // Clears the glow, then takes no taps.
  void deactivate() override;
  std::uint32_t color() const override { return _color; }
  // Shows the colour's swatch; the first for a colour the course does not have.
  void setColor(std::uint32_t value) override;
  void refresh() override;

 protected:
  // Glows, then sends the click.
  void mouseClick(platform::Event& click) override;

 private:
  std::uint32_t _color = 0;
};

}  // namespace tiravo
