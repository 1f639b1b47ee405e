#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "course/containers/games/Game.h"
#include "course/containers/games/letterbubblesgame/FishAudioButton.h"
#include "course/containers/games/letterbubblesgame/LetterBubble.h"
#include "course/containers/games/misc/LettersGameRoundProps.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"

namespace tiravo {

// The letter bubbles game. Each round letter bubbles grow in one after another while a sound
// plays; once the sound has ended the learner taps the bubble whose letter matches it. A wrong
// bubble glows red; the right one glows green while the others shrink away, and the round ends
// with the correct sound and the round's letter sound. Its parts are its letter bubbles and its
// fish button, which plays the round's sound again.
class LetterBubblesGame : public platform::Classed<LetterBubblesGame, Game> {
 public:
  LetterBubblesGame();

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
  // Finds the bubbles and the fish button, holds their input back and shows the card.
  void initWithComponents() override;
  // The music, then the first of the shuffled rounds.
  void initGame() override;

 private:
  // Deals the round's letters, lets the bubbles grow in 0.2 s apart and plays its sound; the
  // learner may answer once it has ended by itself.
  void startRound();
  // Every bubble shrinks away; the next round at once, or the well-done screen after the last.
  void finishRound();
  void enableInteraction();
  void disableInteraction();
  // Bubble `index` grows in.
  void showLetter(std::size_t index);
  void letterSelected(platform::Event& event);
  void playLetterSound();
  void audioRequest(platform::Event& event);
  // How many bubbles the round shows: one per letter, as far as there are bubbles.
  std::size_t shownLetters() const;

  std::vector<std::shared_ptr<LetterBubble>> letters;
  std::shared_ptr<FishAudioButton> audioButton;
  std::size_t roundNo = 0;
  std::vector<LettersGameRoundProps> _roundsProps;
  // Counts the rounds dealt, so that the growth of a round that was started over stays undone.
  int dealNo = 0;
  // The round in play has been answered and waits for its closing sounds.
  bool answered_ = false;
};

}  // namespace tiravo
