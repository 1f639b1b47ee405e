#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "course/containers/games/Game.h"
#include "course/containers/games/picturecubesgame/CubeBase.h"
#include "course/containers/games/picturecubesgame/CubesLetterIndicator.h"
#include "course/containers/games/picturecubesgame/PictureCube.h"
#include "course/containers/games/picturecubesgame/misc/PictureCubeRoundProps.h"
#include "platform/display/Classed.h"

namespace tiravo {

// The picture-cubes game: each round the learner hears a letter, selects the cubes whose
// pictures start with it and places them on the two bases; then the game says the letter and
// the two words and goes on. The rounds come in an order drawn once, when the game first
// starts; the cubes' pictures are dealt anew every round.
//
// Parts: the cubes, two bases and the letter indicator. Props: `roundsProps` (a
// PictureCubeRoundProps per round).
class PictureCubesGame : public platform::Classed<PictureCubesGame, Game> {
 public:
  PictureCubesGame();

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  void setRoundsProps(std::vector<PictureCubeRoundProps> rounds);

  // Round 1 again, in the order of the rounds drawn at the first start.
  void reset() override;
  // A refresh while the won round is being said says it again, so that the round ends; in a
  // round in play it says the round's letter again and keeps the cubes placed. Under the
  // instruction card or the well-done screen it does nothing.
  void refresh() override;
  // Stops every tween and delayed call of the program, drops the parts and props, then the
  // game's destroy.
  void destroy() override;

 protected:
  void initWithComponents() override;
  void initGame() override;

 private:
  // The parts the game uses: every cube, the first two bases and the letter.
  std::vector<std::shared_ptr<toolkit::CoreMC>> parts() const;
  void startRound();
  void cubeUpdated(platform::Event& event);
  // Gives the parts that were active before a selection their input back.
  void unlockParts();
  void baseClicked(platform::Event& event);
  // The letter, then each placed cube's word in the order placed, each after the one before has
  // ended by itself.
  void playRoundSounds();
  void playNextWord();
  void endRound();
  bool inCorrectPair(const PictureCube& cube) const;

  std::vector<std::shared_ptr<PictureCube>> cubes;
  std::vector<std::shared_ptr<CubeBase>> bases;
  std::shared_ptr<CubesLetterIndicator> letter;
  std::shared_ptr<PictureCube> currentSelectedCube;
  std::vector<std::shared_ptr<PictureCube>> cubesFound;
  // The won round's cubes while its letter and words are said.
  std::vector<std::shared_ptr<PictureCube>> roundCubes_;
  // The parts a selection took the input from, until its lock ends.
  std::vector<std::shared_ptr<toolkit::CoreMC>> lockedParts;
  std::size_t roundNo = 0;
  std::vector<PictureCubeRoundProps> _roundsProps;
};

}  // namespace tiravo
