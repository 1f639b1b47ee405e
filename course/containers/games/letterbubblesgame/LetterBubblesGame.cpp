#include "course/containers/games/letterbubblesgame/LetterBubblesGame.h"

namespace tiravo {

LetterBubblesGame::LetterBubblesGame()
    : Classed({"Listen and tap to select the correct letter.", "musicBubblesGame.mp3",
               "letterBubblesWrong.mp3", "letterBubblesCorrect.mp3",
               Answering::kOnceTheSoundHasEnded}) {}

const platform::ClassInfo& LetterBubblesGame::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.letterbubblesgame.LetterBubblesGame",
      &Game::staticClassInfo());
  return info;
}

const vellin::PropertyTable& LetterBubblesGame::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {vellin::PropertyTable::setter("roundsProps", &LetterBubblesGame::setRoundsProps)});
  return table;
}

}  // namespace tiravo
