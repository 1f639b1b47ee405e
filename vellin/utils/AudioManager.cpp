/*
 * Keeps the course's sounds in one list in the runtime's current state and starts, stops and drops
 * them by an ID formed from name and scope. Loading lists a new sound or replays a listed one, and
 * a single shared completion listener leads each ending sound to soundFinished, which decides
 * whether it stays listed. The page-audio player is held weakly and looked up at each use, and
 * sounds that belong to it are stopped through it by stopAll and soundFinished.
 */
#include "vellin/utils/AudioManager.h"

#include <algorithm>
#include <utility>

#include "platform/audio/Mixer.h"
#include "platform/runtime/Runtime.h"

namespace vellin {

AudioManager::Fields& AudioManager::fields() {
  return platform::currentState<Fields>();
}

std::shared_ptr<IAudioPlayer> AudioManager::audioPlayer() {
  return fields().audioPlayer.lock();
}

void AudioManager::setAudioPlayer(std::weak_ptr<IAudioPlayer> player) {
  fields().audioPlayer = std::move(player);
}

const platform::Listener& AudioManager::finishedListener() {
  static const auto listener = platform::Listener::function(&AudioManager::soundFinished);
  return listener;
}

void AudioManager::loadSound(const std::string& name, bool supressSounds, bool autoPlay,
                             bool isGlobal, bool belongsToPlayer, Completion callbackOnComplete,
                             bool isBackground) {
  if (autoPlay && supressSounds)
    stopAll();
  if (!soundExists(name, isGlobal)) {
    saveSound(std::make_shared<SoundObject>(name, supressSounds, autoPlay, isGlobal,
                                            belongsToPlayer, std::move(callbackOnComplete),
                                            isBackground));
  } else if (autoPlay) {
    // The listed object keeps the flags it was made with; of the new arguments only the name, the
    // scope and the callback reach play. When a listed sound is loaded without auto-play, nothing
    // happens and the callback is dropped.
    play(name, 1, isGlobal, std::move(callbackOnComplete));
  }
}

void AudioManager::saveSound(std::shared_ptr<SoundObject> sound) {
  // An auto-play sound starts without going through play, so it gets its listener here; other
  // sounds get theirs when play starts them.
  if (sound->autoPlay())
    sound->addEventListener(platform::Event::COMPLETE, finishedListener());
  fields().sounds.push_back(std::move(sound));
}

std::shared_ptr<SoundObject> AudioManager::getSoundWithID(const std::string& ID) {
  const auto& sounds = fields().sounds;
  const auto found = std::find_if(sounds.begin(), sounds.end(),
                                  [&](const auto& sound) { return sound->ID() == ID; });
  return found == sounds.end() ? nullptr : *found;
}

bool AudioManager::soundExists(const std::string& name, bool isGlobal) {
  return getSoundWithID(SoundObject::makeID(name, isGlobal)) != nullptr;
}

void AudioManager::removeSoundAtIndex(std::size_t i) {
  auto& sounds = fields().sounds;
  // This copy of the pointer keeps the object alive until the function returns, even after the
  // list has let go of it.
  const auto sound = sounds[i];
  sound->destroy();
  sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(i));
}

void AudioManager::play(const std::string& name, double volume, bool isGlobal,
                        Completion callbackOnComplete) {
  const auto sound = getSoundWithID(SoundObject::makeID(name, isGlobal));
  if (!sound)
    return;
  // For a sound of the audio player this passes ignorePlayer as true, so that the player is not
  // told to stop just as its own sound starts.
  if (sound->supressSounds())
    stopAll(sound->belongsToPlayer());
  sound->play(-1, std::move(callbackOnComplete));
  sound->setVolume(volume);
  // Added after stopAll, which takes the listener off the sounds it stops, and this sound may be
  // among them.
  sound->addEventListener(platform::Event::COMPLETE, finishedListener());
}

void AudioManager::soundFinished(platform::Event& event) {
  auto* sender = dynamic_cast<SoundObject*>(event.target());
  if (!sender)
    return;
  sender->removeEventListener(platform::Event::COMPLETE, finishedListener());
  const auto& sounds = fields().sounds;
  const auto listed = std::find_if(sounds.begin(), sounds.end(),
                                   [&](const auto& sound) { return sound.get() == sender; });
  // A sound destroyed while it was ending is no longer listed.
  if (listed == sounds.end())
    return;
  // A player's sound ends by stopping the player and stays listed, even if it is auto-play. Of the
  // rest, auto-play sounds are removed and others stay listed for another play.
  if (sender->belongsToPlayer()) {
    if (const auto player = audioPlayer())
      player->stopAudio();
  } else if (sender->autoPlay()) {
    removeSoundAtIndex(static_cast<std::size_t>(listed - sounds.begin()));
  }
}

void AudioManager::pause(const std::string& name) {
  if (const auto sound = getSound(name))
    sound->pause();
}

void AudioManager::stop(const std::string& name, bool isGlobal) {
  if (const auto sound = getSoundWithID(SoundObject::makeID(name, isGlobal)))
    sound->stop();
}

void AudioManager::stopAll(bool ignorePlayer, bool ignoreBackgroundMusic) {
  // The sounds listed now, even if stopping one changes the list.
  const auto listed = fields().sounds;
  for (const auto& sound : listed) {
    if (sound->belongsToPlayer()) {
      if (const auto player = audioPlayer(); player && !ignorePlayer)
        player->stopAudio();
    } else if (!(sound->isBackground() && ignoreBackgroundMusic)) {
      // Taken off before the stop, so that a completion event sent by stopping cannot reach
      // soundFinished and remove the sound from the list.
      sound->removeEventListener(platform::Event::COMPLETE, finishedListener());
      sound->stop();
    }
  }
  // The defaults do not get here, because they spare background music and the mixer's stop would
  // silence that too.
  if (!ignorePlayer && !ignoreBackgroundMusic)
    platform::Runtime::current().mixer().stopAll();
}

void AudioManager::clear() {
  stopAll();
  // The list is read afresh on each pass, and removing index 0 each time destroys the sounds in
  // their order of creation.
  while (!fields().sounds.empty())
    removeSoundAtIndex(0);
}

double AudioManager::getPositionOfSound(const std::string& name) {
  const auto sound = getSound(name);
  return sound ? sound->position() : 0;
}

void AudioManager::setPositionOfSound(const std::string& name, double value) {
  if (const auto sound = getSound(name))
    sound->setPosition(value);
}

double AudioManager::getDurationOfSound(const std::string& name) {
  const auto sound = getSound(name);
  return sound ? sound->duration() : 0;
}

void AudioManager::setVolumeOfSound(const std::string& name, double value) {
  if (const auto sound = getSound(name))
    sound->setVolume(value);
}

std::shared_ptr<SoundObject> AudioManager::getSound(const std::string& name) {
  return getSoundWithID(SoundObject::makeID(name, false));
}

}  // namespace vellin
