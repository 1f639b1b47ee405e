#pragma once

#include <memory>
#include <string>

#include "platform/display/Classed.h"
#include "platform/display/Filters.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace tiravo {

// A hidden picture spot of a story panel: shown only as a green glow around the outline of its
// content, and playing its sound (the movie's own, prop "sound") when tapped. Hidden and inert
// until its panel has been read.
class ImageWithSound : public platform::Classed<ImageWithSound, vellin::ButtonWithContent> {
 public:
  ImageWithSound();

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Shown and responding.
  void activate() override;
  // Hidden, inert and silent.
  void deactivate() override;
  void setSound(const std::string& sound);
  void refresh() override;
  void destroy() override;

 protected:
  // Plays the sound (every other sound stops first), then reports the click.
  void mouseClick(platform::Event& event) override;

 private:
  static const std::shared_ptr<const platform::GlowFilter> FILTER;

  std::string _sound;
};

}  // namespace tiravo
