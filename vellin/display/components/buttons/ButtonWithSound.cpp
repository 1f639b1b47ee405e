/*
 * Ties a named sound to the button's life: a click starts it through AudioManager, and deactivate,
 * refresh and destroy all end in stopSound, which stops it by the same name.
 */
#include "vellin/display/components/buttons/ButtonWithSound.h"

#include "vellin/utils/AudioManager.h"

namespace vellin {

const platform::ClassInfo& ButtonWithSound::staticClassInfo() {
  static const platform::ClassInfo info("vellin.display.components.buttons.ButtonWithSound",
                                        &ButtonWithContent::staticClassInfo());
  return info;
}

const PropertyTable& ButtonWithSound::staticPropertyTable() {
  // Chained to the base's table, so props can still set what the base accepts.
  static const PropertyTable table(&ButtonWithContent::staticPropertyTable(),
                                   {PropertyTable::setter("sound", &ButtonWithSound::setSound)});
  return table;
}

void ButtonWithSound::deactivate() {
  ButtonWithContent::deactivate();
  stopSound();
}

void ButtonWithSound::refresh() {
  ButtonWithContent::refresh();
  stopSound();
}

void ButtonWithSound::destroy() {
  stopSound();
  ButtonWithContent::destroy();
}

void ButtonWithSound::mouseClick(platform::Event& click) {
  // A button placed without a sound asks the sound manager for no file.
  if (!sound_.empty())
    AudioManager::loadSound(sound_);
  // The event goes out after the sound has started, so a listener that deactivates the button in
  // response also stops the sound. In the other order the sound would start after that stop.
  ButtonWithContent::mouseClick(click);
}

void ButtonWithSound::stopSound() const {
  AudioManager::stop(sound_);
}

}  // namespace vellin
