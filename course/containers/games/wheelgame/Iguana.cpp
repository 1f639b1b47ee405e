#include "course/containers/games/wheelgame/Iguana.h"

#include "course/library/Library.h"

namespace tiravo {

Iguana::Iguana() {
  initWithComponents();
  letter = getFirstChildOfType<BouncingLetter>();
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
