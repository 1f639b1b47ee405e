#include "course/containers/games/balloonsgame/BalloonsGame.h"

namespace tiravo {

BalloonsGame::BalloonsGame()
    : Classed({"Listen and tap the correct balloon to match the sound with the correct letter!",
               "musicBalloonsGame.mp3", "balloonsWrong.mp3", "balloonsCorrect.mp3",
               Answering::kOnceAllPartsAreIn}) {}

const platform::ClassInfo& BalloonsGame::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.balloonsgame.BalloonsGame",
                                        &Game::staticClassInfo());
  return info;
}

const vellin::PropertyTable& BalloonsGame::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {vellin::PropertyTable::setter("roundsProps", &BalloonsGame::setRoundsProps)});
  return table;
}

}  // namespace tiravo
