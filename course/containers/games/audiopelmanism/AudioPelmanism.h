#pragma once

#include <memory>

#include "course/containers/games/InfoButton.h"
#include "course/containers/games/WellDone.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "vellin/containers/games/cardgame/CardGame.h"

namespace tiravo {

// The audio memory game: pairs of face-down cards found by ear. It runs the games' cycle on the
// card game: instruction card, background music, play, a well-done screen 3 s after the last
// pair, and a new deal when that screen is tapped.
class AudioPelmanism : public platform::Classed<AudioPelmanism, vellin::CardGame> {
 public:
  AudioPelmanism();

  static const platform::ClassInfo& staticClassInfo();

  // A new deal, every card face down; every sound but the music stops.
  void reset() override;
  // A refresh in play stops every sound but the music and turns back every card not yet
  // matched, the pairs found staying open; under the instruction card or the well-done screen,
  // or once every pair is found, it does nothing.
  void refresh() override;
  // Stops every sound, the music too, and every tween and delayed call of the program.
  void destroy() override;

 protected:
  void initWithComponents() override;
  // Cheers a pair or sighs at a mismatch, compares, and ends the game 3 s after the last pair.
  void checkMatch() override;

 private:
  void showInfo();
  void hideInfo(platform::Event& event);
  void finalizeGame();
  void wellDoneClicked(platform::Event& event);
  bool gameCompleted() const;
  void playSound(bool isMatch);

  std::shared_ptr<WellDone> wellDone;
  std::shared_ptr<InfoButton> infoButton;
};

}  // namespace tiravo
