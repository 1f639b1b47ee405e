#pragma once

#include <string>

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace vellin {

// A content button that plays its own sound, a sound of the movie shown, each time it is
// clicked: from its beginning, stopping every other sound. The sound falls silent when the
// button is deactivated, refreshed or destroyed.
class ButtonWithSound : public platform::Classed<ButtonWithSound, ButtonWithContent> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  // `sound` on top of the base's properties.
  static const PropertyTable& staticPropertyTable();
  const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The base deactivation, then the sound stops, whether the button was active or not.
  void deactivate() override;
  // The file name of the button's sound.
  void setSound(const std::string& value) { sound_ = value; }
  const std::string& sound() const { return sound_; }
  void refresh() override;
  void destroy() override;

 protected:
  // Starts the sound, then sends the click. Without a sound only the click is sent.
  void mouseClick(platform::Event& click) override;

 private:
  void stopSound() const;

  std::string sound_;
};

}  // namespace vellin
