#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "course/containers/games/Game.h"
#include "course/containers/games/balloonsgame/LetterBalloon.h"
#include "course/containers/games/misc/LettersGameRoundProps.h"
#include "course/display/components/buttons/SoundButton.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"

namespace tiravo {

// The balloons game. Each round a sound plays and letter balloons rise in one after another;
// the learner taps the balloon whose letter matches the sound. A wrong balloon sinks a little;
// the right one bursts while the others fly away, and the round ends with the correct sound and
// the round's letter sound. Its parts are its letter balloons and its sound button, which
// plays the round's sound again.
class BalloonsGame : public platform::Classed<BalloonsGame, Game> {
 public:
  BalloonsGame();

  static const platform::ClassInfo& staticClassInfo();
  // The base's properties and "roundsProps".
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // The rounds, shuffled when the game starts and then played in that order every time.
  void setRoundsProps(std::vector<LettersGameRoundProps> rounds);
  // Starts over from the first round, in the order of the first run; every sound but the music
  // and every tween and delayed call of the program stop.
  void reset() override;
  // A refresh stops the sounds the round waits for: a round not yet answered starts over, an
  // answered one says its letter again and then moves on, so the rounds won stay won. Under
  // the instruction card or the well-done screen it does nothing.
  void refresh() override;
  // Stops every sound, the music too, and every tween and delayed call of the program.
  void destroy() override;

 protected:
  // Finds the balloons and the sound button, holds their input back and shows the card.
  void initWithComponents() override;
  // The music, then the first of the shuffled rounds.
  void initGame() override;

 private:
  // Deals the round's letters, lets the balloons rise in 0.2 s apart and plays its sound.
  void startRound();
  // Every balloon back home; the next round, or the well-done screen after the last.
  void finishRound();
  void enableInteraction();
  void disableInteraction();
  // Balloon `index` rises in; once the last one rises, the learner may answer.
  void showBalloon(std::size_t index);
  void balloonSelected(platform::Event& event);
  void playLetterSound();
  void audioRequest(platform::Event& event);
  // How many balloons the round shows: one per letter, as far as there are balloons.
  std::size_t shownBalloons() const;

  std::vector<std::shared_ptr<LetterBalloon>> balloons;
  std::shared_ptr<SoundButton> soundButton;
  std::size_t roundNo = 0;
  std::vector<LettersGameRoundProps> _roundsProps;
  // Counts the rounds dealt, so that the rise of a round that was started over stays undone.
  int dealNo = 0;
  // The round in play has been answered and waits for its closing sounds.
  bool answered_ = false;
};

}  // namespace tiravo
