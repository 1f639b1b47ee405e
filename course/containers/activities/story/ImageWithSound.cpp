/*
 * Ties visibility, response to taps and sound together, switched by activate and deactivate.
 * Construction and refresh both end in the deactivated state. The name in _sound serves both to
 * load the sound and to stop it.
 */
#include "course/containers/activities/story/ImageWithSound.h"

#include "course/library/Library.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

// Only the glow around the outline shows: the content itself is knocked out.
const std::shared_ptr<const platform::GlowFilter> ImageWithSound::FILTER =
    std::make_shared<const platform::GlowFilter>(0x66BD55, 1, 32, 32, 2, 1, /*inner=*/false,
                                                 /*knockout=*/true);

ImageWithSound::ImageWithSound() {
  setFilters({FILTER});
  // Inside a constructor this runs the version of this class, even if a subclass overrides it.
  deactivate();
}

const platform::ClassInfo& ImageWithSound::staticClassInfo() {
  static const platform::ClassInfo info(Library::IMAGE_WITH_SOUND,
                                        &ButtonWithContent::staticClassInfo());
  return info;
}

const vellin::PropertyTable& ImageWithSound::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &ButtonWithContent::staticPropertyTable(),
      {vellin::PropertyTable::setter("sound", &ImageWithSound::setSound)});
  return table;
}

void ImageWithSound::activate() {
  ButtonWithContent::activate();
  setVisible(true);
}

void ImageWithSound::deactivate() {
  ButtonWithContent::deactivate();
  setVisible(false);
  vellin::AudioManager::stop(_sound);
}

// Only stores the name; loading waits for a tap.
void ImageWithSound::setSound(const std::string& sound) {
  _sound = sound;
}

void ImageWithSound::mouseClick(platform::Event& event) {
  // Requested before the base handler, so listeners told of the click run after the sound was
  // asked for.
  vellin::AudioManager::loadSound(_sound);
  ButtonWithContent::mouseClick(event);
}

void ImageWithSound::refresh() {
  ButtonWithContent::refresh();
  deactivate();
}

// Stopped here so that the sound does not outlast the spot.
void ImageWithSound::destroy() {
  vellin::AudioManager::stop(_sound);
  ButtonWithContent::destroy();
}

}  // namespace tiravo
