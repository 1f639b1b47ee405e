/*
 * Gives a letter its entrance through a drop behaviour lasting 2 s from an offset of -100,
 * negative being upwards. Unlike the picture and the word, it adds no listener for the completion.
 */
#include "course/containers/activities/listenpointrepeat/AnimatingLetter.h"

#include "course/library/Library.h"
#include "toolkit/display/behaviours/animation/AnimationDrop.h"

namespace tiravo {

const platform::ClassInfo& AnimatingLetter::staticClassInfo() {
  static const platform::ClassInfo info(Library::ANIMATING_LETTER,
                                        &InteractiveAnimatingMC::staticClassInfo());
  return info;
}

void AnimatingLetter::initWithComponents() {
  InteractiveAnimatingMC::initWithComponents();
  setAnimationBehaviour(std::make_shared<toolkit::AnimationDrop>(*this, 2.0, -100.0));
}

}  // namespace tiravo
