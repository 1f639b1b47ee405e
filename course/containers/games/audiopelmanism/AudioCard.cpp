/*
 * Shows one of three faces at a time and makes opening wait for a sound. On the way up halfOpen()
 * shows the front, then fullyOpen() starts the sound and audioFinished() passes the opening on to
 * the base. A match leads through indicateCorrect() to the picture, and reset() goes back to the
 * back.
 */
#include "course/containers/games/audiopelmanism/AudioCard.h"

#include <string>

#include "vellin/utils/AudioManager.h"

namespace tiravo {

AudioCard::AudioCard() {
  initComponents();
}

const platform::ClassInfo& AudioCard::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.audiopelmanism.AudioCard",
                                        &Card::staticClassInfo());
  return info;
}

void AudioCard::initComponents() {
  back = getFirstChildOfType<platform::Bitmap>();
  // The order of the children decides the sides: the first bitmap is the back, the last one the
  // front.
  front = getLastChildOfType<platform::Bitmap>();
  for (const auto& side : {back, front}) {
    if (side)
      side->setSmoothing(true);
  }
  content = getFirstChildOfType<platform::Clip>();
  successAnim = getFirstChildOfType<GamesAnimation>();
  if (successAnim) {
    successAnim->setType(&SuccessAnimationType::MUSHROOMS);
    successAnim->stop();
  }
  setView(VIEW_BACK);
}

void AudioCard::setView(std::int32_t view) {
  if (back)
    back->setVisible(view == VIEW_BACK);
  if (front)
    front->setVisible(view == VIEW_FRONT);
  if (content)
    content->setVisible(view == VIEW_CONTENT);
  // The matched flag follows the view, so any switch to the front or back clears it. The game's
  // test for completion reads this flag.
  isMatched = view == VIEW_CONTENT;
}

void AudioCard::fullyOpen() {
  vellin::AudioManager::loadSound(
      std::to_string(_id) + ".mp3", /*supressSounds=*/true,
      /*autoPlay=*/true, /*isGlobal=*/false,
      /*belongsToPlayer=*/false,
      vellin::AudioManager::Completion::bind(this, &AudioCard::audioFinished));
}

void AudioCard::audioFinished() {
  // The base's own step was held back in fullyOpen() and runs only now.
  Card::fullyOpen();
}

void AudioCard::halfOpen() {
  Card::halfOpen();
  setView(VIEW_FRONT);
}

void AudioCard::halfClosed() {
  Card::halfClosed();
  setView(VIEW_BACK);
}

void AudioCard::indicateCorrect() {
  Card::indicateCorrect();
  setView(VIEW_CONTENT);
  // No type is passed, so the mushrooms frame chosen in initComponents() stays. It is silent
  // because the game plays the same jingle itself.
  if (successAnim)
    successAnim->startAnimation(nullptr, /*withSound=*/false);
}

void AudioCard::setId(std::int32_t value) {
  Card::setId(value);
  // Card 3 shows frame 3 here and plays "3.mp3" in fullyOpen().
  if (content)
    content->gotoAndStop(value);
}

void AudioCard::reset() {
  Card::reset();
  setView(VIEW_BACK);
  if (successAnim)
    successAnim->stopAnimation();
}

void AudioCard::destroy() {
  // Destroying the celebration first cancels its pending stop, before the pointer is dropped.
  if (successAnim)
    successAnim->destroy();
  successAnim.reset();
  Card::destroy();
}

}  // namespace tiravo
