/*
 * Names the board's class and its parent class; taps on it are answered in
 * PuzzleMatch::baseClicked.
 */
#include "course/containers/games/puzzlematch/PuzzlePiecesBase.h"

namespace tiravo {

const platform::ClassInfo& PuzzlePiecesBase::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.puzzlematch.PuzzlePiecesBase",
      &vellin::SimpleButton::staticClassInfo());
  return info;
}

}  // namespace tiravo
