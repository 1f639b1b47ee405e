/*
 * Wraps the base card game in a cycle of instruction card, play and well-done screen. Closing the
 * card starts the music; each pair turned up goes through checkMatch(), which plays the verdict
 * and, once every card is matched, schedules finalizeGame(). A tap on the well-done screen removes
 * it and resets the game, without showing the instruction card again.
 */
#include "course/containers/games/audiopelmanism/AudioPelmanism.h"

#include <algorithm>

#include "course/containers/games/misc/GameScreens.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr const char* kInfoText = "Tap, listen and match!";
constexpr const char* kMusic = "musicPelmanism.mp3";
constexpr const char* kMatchSound = "successAnimation.mp3";
constexpr const char* kMismatchSound = "audioPelmanismWrong.mp3";
constexpr double kWellDoneDelaySeconds = 3;

}  // namespace

AudioPelmanism::AudioPelmanism()
    : wellDone(GameScreens::makeWellDone()), infoButton(GameScreens::makeInfoButton()) {
  // Bound once here: the same screen object is kept and shown again after each full game.
  wellDone->addEventListener(toolkit::ButtonEvent::CLICKED,
                             platform::Listener::bind(this, &AudioPelmanism::wellDoneClicked));
}

const platform::ClassInfo& AudioPelmanism::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.audiopelmanism.AudioPelmanism", &CardGame::staticClassInfo());
  return info;
}

void AudioPelmanism::initWithComponents() {
  CardGame::initWithComponents();
  if (infoButton)
    infoButton->setLabel(kInfoText);
  showInfo();
}

void AudioPelmanism::showInfo() {
  GameScreens::showInfo(*this, infoButton,
                        platform::Listener::bind(this, &AudioPelmanism::hideInfo));
}

void AudioPelmanism::hideInfo(platform::Event&) {
  GameScreens::removeInfo(*this, infoButton);
  GameScreens::startMusic(kMusic);
}

void AudioPelmanism::checkMatch() {
  // This comparison only picks the sound; the base does its own afterwards. Two cards must be
  // active, since at() throws when an entry is absent.
  playSound(activeCards.at(0)->id() == activeCards.at(1)->id());
  CardGame::checkMatch();
  // Asked after the base's check, so the flags are read as that check left them.
  if (gameCompleted()) {
    platform::Runtime::current().tweens().delayedCall(
        kWellDoneDelaySeconds,
        platform::Callback<void()>::bind(this, &AudioPelmanism::finalizeGame));
  }
}

void AudioPelmanism::finalizeGame() {
  GameScreens::showWellDone(*this, wellDone);
}

void AudioPelmanism::wellDoneClicked(platform::Event&) {
  // Only taken off the display; the pointer stays for the next time the game is won.
  removeChild(*wellDone);
  reset();
}

bool AudioPelmanism::gameCompleted() const {
  // With no cards at all this is true as well, and refresh() then does nothing.
  return std::all_of(cards.begin(), cards.end(), [](const auto& card) { return card->isMatched; });
}

void AudioPelmanism::playSound(bool isMatch) {
  vellin::AudioManager::loadSound(isMatch ? kMatchSound : kMismatchSound, /*supressSounds=*/true,
                                  /*autoPlay=*/true, /*isGlobal=*/true);
}

void AudioPelmanism::reset() {
  CardGame::reset();
  vellin::AudioManager::stopAll();
}

void AudioPelmanism::refresh() {
  // A set infoButton is taken to mean that the instruction card is still up. The completion test
  // covers the 3 s between the last pair and the well-done screen, so that a refresh leaves that
  // wait alone.
  if (infoButton || wellDone->parent() == this || gameCompleted())
    return;
  // A card waiting for its sound would never open: the sounds stop, and every card not yet
  // matched lies face down again and takes taps.
  vellin::AudioManager::stopAll();
  for (const auto& card : cards) {
    if (!card->isMatched)
      card->reset();
  }
  // A card picked before the refresh now lies face down; left in the list, it would be compared
  // with the next one tapped.
  activeCards.clear();
  cardsInteraction(true);
}

void AudioPelmanism::destroy() {
  CardGame::destroy();
  wellDone.reset();
  // This also cancels a pending finalizeGame(), which is bound to this object.
  platform::Runtime::current().tweens().killAll();
  vellin::AudioManager::stopAll(/*ignorePlayer=*/false, /*ignoreBackgroundMusic=*/false);
}

}  // namespace tiravo
