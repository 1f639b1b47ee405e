#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "course/containers/games/puzzlematch/PuzzlePiece.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "platform/time/TimerQueue.h"
#include "vellin/display/components/ComponentWithPH.h"

namespace tiravo {

// The row of matched pieces of the puzzle-match game. It grows leftwards from the stack's own
// position, PADDING points a piece, each new piece drawn over the ones before. A tap on a
// stacked piece brings it to the front and says its word; 2 s after the last such tap the
// stacking order comes back.
class PuzzlePiecesStack : public platform::Classed<PuzzlePiecesStack, vellin::ComponentWithPH> {
 public:
  // How far apart the stacked pieces stand, in points.
  static constexpr double PADDING = 50;

  static const platform::ClassInfo& staticClassInfo();

  // Glides the piece in 0.4 s to its place in the row, takes its taps and draws it over the
  // pieces stacked before.
  void addPiece(const std::shared_ptr<PuzzlePiece>& piece);
  // A stacked piece was tapped.
  void pieceClicked(platform::Event& event);
  int numPieces() const { return _numPieces; }
  // Forgets the pieces (and stops taking their taps), stops every tween and delayed call of
  // the program and cancels the pending restacking.
  void reset();
  void destroy() override;

 private:
  // Raises every stacked piece in the order stacked, so the last one is on top again.
  void restack();
  void cancelTimeout();
  platform::Listener clickListener();

  int _numPieces = 0;
  std::optional<platform::TimerId> timeoutID;
  std::vector<std::shared_ptr<PuzzlePiece>> pieces;
};

}  // namespace tiravo
