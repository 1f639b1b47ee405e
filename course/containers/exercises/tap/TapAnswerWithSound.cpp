/*
 * Adds a spoken sound to picking up an answer: the base's tap handling calls the virtual select,
 * so a tap that picks up also speaks, and an empty sound name leaves the answer silent.
 */
#include "course/containers/exercises/tap/TapAnswerWithSound.h"

#include "vellin/utils/AudioManager.h"

namespace tiravo {

const platform::ClassInfo& TapAnswerWithSound::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.exercises.tap.TapAnswerWithSound",
                                        &TapAnswer::staticClassInfo());
  return info;
}

void TapAnswerWithSound::select() {
  TapAnswer::select();
  if (!sound.empty())
    vellin::AudioManager::loadSound(sound);
}

void TapAnswerWithSound::setSettings(const nlohmann::json& record) {
  TapAnswer::setSettings(record);
  // A record without `sound` clears the name set before.
  sound = record.value("sound", std::string());
}

void TapAnswerWithSound::refresh() {
  TapAnswer::refresh();
  if (!sound.empty())
    vellin::AudioManager::stop(sound);
}

}  // namespace tiravo
