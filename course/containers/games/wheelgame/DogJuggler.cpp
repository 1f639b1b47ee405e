/*
 * Sets up its components in the constructor, so that playAnimation can start the main animation
 * and then the nested clips straight away.
 */
#include "course/containers/games/wheelgame/DogJuggler.h"

#include "course/library/Library.h"

namespace tiravo {

DogJuggler::DogJuggler() {
  initWithComponents();
}

const platform::ClassInfo& DogJuggler::staticClassInfo() {
  static const platform::ClassInfo info(Library::DOG_JUGGLER, &AnimatingMC::staticClassInfo());
  return info;
}

void DogJuggler::playAnimation(bool loop) {
  AnimatingMC::playAnimation(loop);
  playAllMovieClips();
}

}  // namespace tiravo
