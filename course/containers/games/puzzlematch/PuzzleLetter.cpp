/*
 * Holds the name of a sound and plays it on a tap. The base class handles the click first, so the
 * sound is requested only after that handling has returned.
 */
#include "course/containers/games/puzzlematch/PuzzleLetter.h"

#include "vellin/utils/AudioManager.h"

namespace tiravo {

const platform::ClassInfo& PuzzleLetter::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.puzzlematch.PuzzleLetter",
                                        &vellin::ButtonWithContent::staticClassInfo());
  return info;
}

void PuzzleLetter::setSound(const std::string& sound) {
  _sound = sound;
}

void PuzzleLetter::mouseClick(platform::Event& event) {
  ButtonWithContent::mouseClick(event);
  vellin::AudioManager::loadSound(_sound);
}

}  // namespace tiravo
