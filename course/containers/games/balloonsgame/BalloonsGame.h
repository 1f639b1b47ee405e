#pragma once

#include <memory>
#include <vector>

#include "course/containers/games/balloonsgame/LetterBalloon.h"
#include "course/containers/games/misc/LettersGame.h"
#include "course/display/components/buttons/SoundButton.h"
#include "platform/display/Classed.h"

namespace tiravo {

// The balloons game. Each round a sound plays and letter balloons rise in one after another;
// once the last has risen the learner taps the balloon whose letter matches the sound. A wrong
// balloon sinks a little; the right one bursts while the others fly away, and the round ends
// with the correct sound and the round's letter sound. Its parts are its letter balloons and
// its sound button, which plays the round's sound again.
class BalloonsGame
    : public platform::Classed<BalloonsGame, LettersGame<LetterBalloon, SoundButton>> {
 public:
  BalloonsGame();

  static const platform::ClassInfo& staticClassInfo();
  // The base's properties and "roundsProps".
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

 private:
  std::vector<std::shared_ptr<LetterBalloon>>& parts() override { return balloons; }
  std::shared_ptr<SoundButton>& button() override { return soundButton; }
  void partWrong(LetterBalloon& balloon) override { balloon.loseHeight(); }
  void partRight(LetterBalloon& balloon) override { balloon.burst(); }
  // Back home, at the end of a round and when it starts over.
  void partAway(LetterBalloon& balloon) override { balloon.reset(); }

  std::vector<std::shared_ptr<LetterBalloon>> balloons;
  std::shared_ptr<SoundButton> soundButton;
};

}  // namespace tiravo
