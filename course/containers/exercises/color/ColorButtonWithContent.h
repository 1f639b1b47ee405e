#pragma once

#include <cstdint>
#include <string>

#include "course/interfaces/IColorButton.h"
#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace tiravo {

// A palette button whose look is its own content; its colour is only remembered. It takes no
// taps until its palette activates it; a tap makes it glow and speak its sound, if any.
class ColorButtonWithContent
    : public platform::Classed<ColorButtonWithContent, vellin::ButtonWithContent>,
      public IColorButton {
 public:
  ColorButtonWithContent();

  static const platform::ClassInfo& staticClassInfo();
  // `sound` on top of the base's properties.
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Clears the glow, then takes taps.
  void activate() override;
  // Clears the glow, then takes no taps.
  void deactivate() override;
  std::uint32_t color() const override { return _color; }
  void setColor(std::uint32_t value) override { _color = value; }
  // A sound of the shown movie spoken at each tap.
  void setSound(const std::string& value) { _sound = value; }
  void refresh() override;

 protected:
  // Glows and speaks, then sends the click.
  void mouseClick(platform::Event& click) override;

 private:
  std::uint32_t _color = 0;
  std::string _sound;
};

}  // namespace tiravo
