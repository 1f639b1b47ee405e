#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "course/containers/games/misc/LettersGameRoundProps.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

// What the balloons and the letter bubbles games do alike: how a round deals its letters, how
// their sounds are asked for, how their input is switched, and how their letter parts bob.
namespace LettersGameSteps {

// Shuffles the round's letters in place, entry i for part i of `shown` parts. With more letters
// than parts, the letter that answers the round is kept among the shown ones, so that every
// round can be won: it changes places with a shown entry drawn at random.
void shuffleLetters(LettersGameRoundProps& round, std::size_t shown);

// Plays one of the round's sounds (the movie's own); every other sound but the music stops.
void playRoundSound(const std::string& name, vellin::AudioManager::Completion done = {});
// Plays one of the game's feedback sounds (global); every other sound but the music stops.
void playFeedback(const std::string& name, vellin::AudioManager::Completion done = {});

// How far a part bobs: the whole part of a random number below `range`, plus 5.
int drawFloatFactor(int range);
// The height of a bobbing part now: `floatFactor` points about `defaultY`, on the program's
// clock, so that every part reaches its highest and lowest points together (period about
// 3.14 s).
double floatingY(double defaultY, int floatFactor);

enum class Input { kOff, kOn };

// Switches the game's sound button and every letter part on or off.
template <class Button, class Part>
void switchInput(Button* button, const std::vector<std::shared_ptr<Part>>& parts, Input input) {
  const bool on = input == Input::kOn;
  if (button)
    on ? button->activate() : button->deactivate();
  for (const auto& part : parts)
    on ? part->activate() : part->deactivate();
}

}  // namespace LettersGameSteps

}  // namespace tiravo
