#include "course/containers/games/wheelgame/Iguana.h"

#include "course/library/Library.h"

namespace tiravo {

namespace {

// The iguana's body turns this far about its vertical axis, towards the wheel beside it, so
// that it reads as standing in the scene rather than flat on the page.
constexpr double kBodyTurnDegrees = -28;

}  // namespace

Iguana::Iguana() {
  initWithComponents();
  letter = getFirstChildOfType<BouncingLetter>();
  if (auto body = getFirstChildOfType<platform::Clip>(); body && body != letter)
    body->setRotationY(kBodyTurnDegrees);
}

const platform::ClassInfo& Iguana::staticClassInfo() {
  static const platform::ClassInfo info(Library::IGUANA, &AnimatingMC::staticClassInfo());
  return info;
}

void Iguana::dropLetter(const LetterType& letterType) {
  playAnimation();
  if (!letter)
    return;
  letter->setLetter(letterType);
  letter->bounce(platform::Callback<void()>::bind(this, &Iguana::pause));
}

void Iguana::letterJump() {
  playAnimation();
  if (letter)
    letter->jump();
}

void Iguana::pause() {
  stopAnimation();
}

void Iguana::reset() {
  AnimatingMC::reset();
  if (letter)
    letter->reset();
}

void Iguana::destroy() {
  letter.reset();
  AnimatingMC::destroy();
}

}  // namespace tiravo
