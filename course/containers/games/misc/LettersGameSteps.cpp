/*
 * Deals a round's letters, asks for its sounds and works out the bob of its letter parts, in free
 * functions that keep no state between calls. A part's factor is drawn once with drawFloatFactor
 * and handed to floatingY whenever its height is needed, because a new draw each time would make
 * the part jump.
 */
#include "course/containers/games/misc/LettersGameSteps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/runtime/Runtime.h"
#include "toolkit/utils/Randomizer.h"

namespace tiravo::LettersGameSteps {

namespace {

constexpr int kLeastFloat = 5;
// Radians of the bob per millisecond of the clock.
constexpr double kFloatSpeed = 0.002;

}  // namespace

void shuffleLetters(LettersGameRoundProps& round, std::size_t shown) {
  auto& letters = round.letters;
  toolkit::Randomizer::randomizeCollection(letters);
  // When every letter has a part, the answer is shown wherever the shuffle put it.
  if (shown == 0 || letters.size() <= shown)
    return;
  const auto shownEnd = letters.begin() + static_cast<std::ptrdiff_t>(shown);
  if (std::find(letters.begin(), shownEnd, round.correctLetter) != shownEnd)
    return;
  const auto answer = std::find(shownEnd, letters.end(), round.correctLetter);
  if (answer == letters.end())
    return;
  // With 6 letters and 4 parts, an answer shuffled to index 5 changes places with an index from 0
  // to 3.
  const auto place = toolkit::Randomizer::getRandomInt(0, static_cast<int>(shown) - 1);
  std::swap(*answer, letters[static_cast<std::size_t>(place)]);
}

void playRoundSound(const std::string& name, vellin::AudioManager::Completion done) {
  vellin::AudioManager::loadSound(name, /*supressSounds=*/true, /*autoPlay=*/true,
                                  /*isGlobal=*/false, /*belongsToPlayer=*/false, std::move(done));
}

void playFeedback(const std::string& name, vellin::AudioManager::Completion done) {
  vellin::AudioManager::loadSound(name, /*supressSounds=*/true, /*autoPlay=*/true,
                                  /*isGlobal=*/true, /*belongsToPlayer=*/false, std::move(done));
}

// For a range of 10, a draw of 7.6 gives 7 + 5 = 12.
int drawFloatFactor(int range) {
  return static_cast<int>(std::floor(toolkit::Randomizer::getRandomNum(0, range))) + kLeastFloat;
}

// With defaultY 100 and a factor of 12 the height stays between 88 and 112; at clock 0 the cosine
// is 1, which gives 112.
double floatingY(double defaultY, int floatFactor) {
  return defaultY + std::cos(platform::Runtime::current().nowMs() * kFloatSpeed) * floatFactor;
}

}  // namespace tiravo::LettersGameSteps
