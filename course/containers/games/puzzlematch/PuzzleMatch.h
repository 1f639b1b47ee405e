#pragma once

#include <memory>
#include <string>
#include <vector>

#include "course/containers/games/Game.h"
#include "course/containers/games/puzzlematch/PuzzleLetter.h"
#include "course/containers/games/puzzlematch/PuzzlePiece.h"
#include "course/containers/games/puzzlematch/PuzzlePiecesBase.h"
#include "course/containers/games/puzzlematch/PuzzlePiecesStack.h"
#include "platform/display/Classed.h"
#include "platform/display/Geometry.h"
#include "platform/events/Event.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// The puzzle-match game: a letter, picture pieces in a shuffled arrangement, a base and a
// stack. The learner selects a piece (it glows and says its word) and taps the base; a piece
// that goes with the letter glides onto the base, the game says the letter and the piece's
// word, the piece sparkles and joins the stack. Once the stack holds every such piece the
// well-done screen shows. One puzzle is one game: there are no rounds.
class PuzzleMatch : public platform::Classed<PuzzleMatch, Game> {
 public:
  PuzzleMatch();

  static const platform::ClassInfo& staticClassInfo();
  // The base's properties, "correctPieces", "piecesSounds" and "letterSound".
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Every sound but the music stops; every tween and delayed call of the program stops; the
  // pieces are shuffled again from where the author put them and the stack is emptied.
  void reset() override;
  // A refresh while a match is being said says it again (the letter, then the piece's word), so
  // that the piece joins the stack; otherwise, and under the instruction card or the well-done
  // screen, it does nothing.
  void refresh() override;
  // Stops every sound, the music too, and every tween and delayed call of the program.
  void destroy() override;

  // The places, counted from 1 in child order, of the pieces that go with the letter.
  std::vector<int> correctPieces;
  // Entry i is the word of piece i (child order, from 0), a sound of the game's own movie.
  std::vector<std::string> piecesSounds;
  // The letter's sound, a sound of the game's own movie.
  std::string letterSound;

 protected:
  void initWithComponents() override;

 private:
  // Moves every piece at once to the authored place of another, never leaving all where
  // they were.
  void shufflePieces();
  void pieceUpdated(platform::Event& event);
  void baseClicked(platform::Event& event);
  // The match of the selected piece: the letter, then the piece's word, then the stars and,
  // 2 s later, the end of the match.
  // Says the letter, then the matched piece's word.
  void sayMatch();
  void letterSaid();
  void wordSaid();
  void matchEnded();
  void setPartsActive(bool active);
  // The place of the piece in `pieces`, from 0, or -1.
  int placeOf(const PuzzlePiece* piece) const;
  platform::Listener pieceListener();

  std::vector<std::shared_ptr<PuzzlePiece>> pieces;
  std::shared_ptr<PuzzlePiecesBase> base;
  std::shared_ptr<PuzzleLetter> letter;
  std::shared_ptr<PuzzlePiecesStack> stack;
  std::shared_ptr<PuzzlePiece> currentSelectedPiece;
  // A match is being said: its letter or its word.
  bool sayingMatch_ = false;
  std::vector<platform::Point> piecesPositions;
};

}  // namespace tiravo
