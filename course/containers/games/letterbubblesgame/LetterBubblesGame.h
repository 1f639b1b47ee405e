#pragma once

#include <memory>
#include <vector>

#include "course/containers/games/letterbubblesgame/FishAudioButton.h"
#include "course/containers/games/letterbubblesgame/LetterBubble.h"
#include "course/containers/games/misc/LettersGame.h"
#include "platform/display/Classed.h"

namespace tiravo {

// The letter bubbles game. Each round letter bubbles grow in one after another while a sound
// plays; once the sound has ended the learner taps the bubble whose letter matches it. A wrong
// bubble glows red; the right one glows green while the others shrink away, and the round ends
// with the correct sound and the round's letter sound. Its parts are its letter bubbles and its
// fish button, which plays the round's sound again.
class LetterBubblesGame
    : public platform::Classed<LetterBubblesGame, LettersGame<LetterBubble, FishAudioButton>> {
 public:
  LetterBubblesGame();

  static const platform::ClassInfo& staticClassInfo();
  // The base's properties and "roundsProps".
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

 private:
  std::vector<std::shared_ptr<LetterBubble>>& parts() override { return letters; }
  std::shared_ptr<FishAudioButton>& button() override { return audioButton; }
  void partWrong(LetterBubble& bubble) override { bubble.indicateWrong(); }
  void partRight(LetterBubble& bubble) override { bubble.indicateCorrect(); }
  void partAway(LetterBubble& bubble) override { bubble.animationTerminate(); }
  // A reset or a refresh cancels the glows' ends too.
  void partReset(LetterBubble& bubble) override { bubble.resetFilters(); }

  std::vector<std::shared_ptr<LetterBubble>> letters;
  std::shared_ptr<FishAudioButton> audioButton;
};

}  // namespace tiravo
