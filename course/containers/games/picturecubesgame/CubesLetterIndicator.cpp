/*
 * Shows the frame of the round's letter, says that letter on a click and starts the stars held in
 * its drawing. The animation is looked up once, in the constructor, and may be null, so each use
 * checks it.
 */
#include "course/containers/games/picturecubesgame/CubesLetterIndicator.h"

#include "vellin/utils/AudioManager.h"

namespace tiravo {

CubesLetterIndicator::CubesLetterIndicator() : successAnim(getFirstChildOfType<GamesAnimation>()) {
  gotoAndStop(numFrames());
  if (successAnim)
    successAnim->setType(&SuccessAnimationType::STARS_ALTER);
}

const platform::ClassInfo& CubesLetterIndicator::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.picturecubesgame.CubesLetterIndicator",
      &SimpleButton::staticClassInfo());
  return info;
}

// Keeps the address and not a copy, so the letter must outlive its use here, as the static
// CubesLetter members do. The value is the frame: D, value 4, shows frame 4.
void CubesLetterIndicator::setLetter(const CubesLetter& letter) {
  _letter = &letter;
  gotoAndStop(letter.value);
}

void CubesLetterIndicator::playAnimation() {
  if (successAnim)
    successAnim->startAnimation();
}

void CubesLetterIndicator::mouseClick(platform::Event& event) {
  SimpleButton::mouseClick(event);
  if (_letter)
    vellin::AudioManager::loadSound(_letter->audio());
}

void CubesLetterIndicator::destroy() {
  successAnim.reset();
  SimpleButton::destroy();
}

}  // namespace tiravo
