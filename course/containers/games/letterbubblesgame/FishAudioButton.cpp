/*
 * Supplies only the class record that places this button under SimpleButton; its tap behaviour is
 * all inherited.
 */
#include "course/containers/games/letterbubblesgame/FishAudioButton.h"

namespace tiravo {

const platform::ClassInfo& FishAudioButton::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.letterbubblesgame.FishAudioButton",
      &SimpleButton::staticClassInfo());
  return info;
}

}  // namespace tiravo
