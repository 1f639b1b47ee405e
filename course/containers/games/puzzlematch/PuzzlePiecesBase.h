#pragma once

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace tiravo {

// The board of the puzzle-match game that a chosen piece is matched on: a click button drawn by
// the library, tapped to try the selected piece. The game glides a right piece to its origin.
class PuzzlePiecesBase : public platform::Classed<PuzzlePiecesBase, vellin::SimpleButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();
};

}  // namespace tiravo
