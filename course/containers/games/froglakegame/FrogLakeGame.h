#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "course/containers/games/Game.h"
#include "course/containers/games/froglakegame/FlyWithLetter.h"
#include "course/containers/games/froglakegame/Frog.h"
#include "course/containers/games/froglakegame/LakeLabel.h"
#include "course/containers/games/froglakegame/misc/FrogGameRoundProps.h"
#include "course/display/components/buttons/SoundButton.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"

namespace tiravo {

// The frog lake: each round shows a picture and speaks its word while flies carrying letters
// fade in one after another and swing past the frog. A tap on the frog while a fly with a
// right letter is in front of its mouth catches that fly: the letter and then the word are
// spoken, the picture celebrates, and the next round comes. A tap at any other moment is a
// miss, and the flies stand still for a while. The rounds are shuffled once, when the game
// first starts; a restart plays them again in that order.
//
// Its parts, found among its direct children: the frog, the lake label, the sound button
// (which speaks the word again) and the flies, in display order.
class FrogLakeGame : public platform::Classed<FrogLakeGame, Game> {
 public:
  FrogLakeGame();

  static const platform::ClassInfo& staticClassInfo();
  // The base's properties and "roundsProps".
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // At least one round, each with a letter for every fly.
  void setRoundsProps(std::vector<FrogGameRoundProps> rounds);
  // Starts again at the first round, in the order of the first run.
  void reset() override;
  // A refresh in a round not yet won starts that round over (its flies fade in again, its
  // word is said again); in a won round it says the caught letter and the word again if they
  // were being said, so that the round ends. The rounds won stay won. Under the instruction
  // card or the well-done screen it does nothing.
  void refresh() override;
  void destroy() override;

 protected:
  void initWithComponents() override;
  // The music, then the rounds shuffled and the first one started.
  void initGame() override;

 private:
  // The catch window on the horizontal axis, in the game's coordinates.
  struct Range {
    double from = 0;
    double to = 0;
  };

  void startRound();
  void showFly(std::size_t index);
  void frogClicked(platform::Event& event);
  // Whether the fly is in front of the frog's mouth carrying one of the round's right letters.
  bool catchable(const FlyWithLetter& fly) const;
  void startFlies();
  void stopFlies();
  void flyEaten(std::size_t index);
  void playRoundSound();
  void labelAnimation();
  void finishRound();
  // Speaks the round's word, stopping every other sound but the music.
  void audioRequest();
  void enableInteraction();
  void disableInteraction();
  const FrogGameRoundProps& round() const { return _roundsProps.at(roundNo); }
  // The length of that many frames of the stage, in seconds.
  double framePeriods(int frames) const;

  std::shared_ptr<Frog> frog;
  std::shared_ptr<LakeLabel> label;
  std::vector<std::shared_ptr<FlyWithLetter>> flies;
  std::shared_ptr<SoundButton> soundButton;
  std::size_t roundNo = 0;
  std::vector<FrogGameRoundProps> _roundsProps;
  Range targetRange;
  // Counts the rounds dealt, so that the steps of a round that was started over stay undone.
  int dealNo = 0;
  // The fly caught in the round in play, once it is won.
  std::optional<std::size_t> caughtFly_;
  // The caught letter or the round's word is being said.
  bool closingSounds_ = false;
};

}  // namespace tiravo
