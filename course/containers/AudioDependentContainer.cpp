/*
 * Shows its content at the first start of the audio player. Initialising subscribes to the player
 * and hides the clip; the first start event drops the subscription and shows it, so later starts
 * change nothing. Destruction unsubscribes too, for the case where no start ever came.
 */
#include "course/containers/AudioDependentContainer.h"

#include <memory>

#include "toolkit/display/core/CoreMC.h"
#include "toolkit/events/MediaPlayerEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

const platform::ClassInfo& AudioDependentContainer::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.AudioDependentContainer",
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

void AudioDependentContainer::listenToPlayer(platform::Listening listen) {
  // With no player, or one that is not a CoreMC, nothing is subscribed and the content stays
  // hidden.
  auto player = std::dynamic_pointer_cast<toolkit::CoreMC>(vellin::AudioManager::audioPlayer());
  if (!player)
    return;
  // Both branches bind the same object and method, so removal names the listener that was added.
  const auto listener =
      platform::Listener::bind(this, &AudioDependentContainer::audioPlayerPlaying);
  if (listen == platform::Listening::On) {
    player->addEventListener(toolkit::MediaPlayerEvent::STARTED_PLAYING, listener);
  } else {
    player->removeEventListener(toolkit::MediaPlayerEvent::STARTED_PLAYING, listener);
  }
}

void AudioDependentContainer::initWithComponents() {
  ControllerWithPH::initWithComponents();
  listenToPlayer(platform::Listening::On);
  setVisible(false);
}

void AudioDependentContainer::audioPlayerPlaying(platform::Event&) {
  listenToPlayer(platform::Listening::Off);
  setVisible(true);
}

void AudioDependentContainer::destroy() {
  listenToPlayer(platform::Listening::Off);
  ControllerWithPH::destroy();
}

}  // namespace tiravo
