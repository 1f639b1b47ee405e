/*
 * Plays each round as a chain of sound callbacks: startRound deals the letters and plays the
 * round's sound, whose end turns input on. A right tap turns input off and plays the correct
 * sound, then the letter sound, and finishRound moves on. roundNo indexes _roundsProps throughout
 * and stands one past the last round once all are played. dealNo tells stale growth calls from
 * current ones, and answered_ tells refresh which half of the round it has interrupted.
 */
#include "course/containers/games/letterbubblesgame/LetterBubblesGame.h"

#include <algorithm>
#include <utility>

#include "course/containers/games/misc/LettersGameSteps.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/utils/Randomizer.h"

namespace tiravo {

namespace {

constexpr const char* kInfoText = "Listen and tap to select the correct letter.";
constexpr const char* kMusic = "musicBubblesGame.mp3";
constexpr const char* kWrongSound = "letterBubblesWrong.mp3";
constexpr const char* kCorrectSound = "letterBubblesCorrect.mp3";
// Bubble i waits i times this long: four bubbles start growing at 0, 0.2, 0.4 and 0.6 s.
constexpr double kGrowIntervalSeconds = 0.2;

}  // namespace

LetterBubblesGame::LetterBubblesGame() {
  backgroundMusic = kMusic;
}

const platform::ClassInfo& LetterBubblesGame::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.letterbubblesgame.LetterBubblesGame",
      &Game::staticClassInfo());
  return info;
}

const vellin::PropertyTable& LetterBubblesGame::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {vellin::PropertyTable::setter("roundsProps", &LetterBubblesGame::setRoundsProps)});
  return table;
}

void LetterBubblesGame::setRoundsProps(std::vector<LettersGameRoundProps> rounds) {
  _roundsProps = std::move(rounds);
}

void LetterBubblesGame::initWithComponents() {
  Game::initWithComponents();
  collectChildrenToVector(letters);
  for (const auto& bubble : letters) {
    bubble->addEventListener(toolkit::ButtonEvent::CLICKED,
                             platform::Listener::bind(this, &LetterBubblesGame::letterSelected));
  }
  audioButton = getFirstChildOfType<FishAudioButton>();
  if (audioButton) {
    audioButton->addEventListener(toolkit::ButtonEvent::CLICKED,
                                  platform::Listener::bind(this, &LetterBubblesGame::audioRequest));
  }
  // startRound turns input on at the end of its sound but never off, so it has to be off before
  // the first round.
  disableInteraction();
  labelInfo(kInfoText);
  showInfo();
}

void LetterBubblesGame::initGame() {
  Game::initGame();
  toolkit::Randomizer::randomizeCollection(_roundsProps);
  roundNo = 0;
  startRound();
}

void LetterBubblesGame::startRound() {
  // Also covers an empty list of rounds, where 0 >= 0 ends the game before _roundsProps is
  // indexed.
  if (roundNo >= _roundsProps.size()) {
    finalizeGame();
    return;
  }
  auto& round = _roundsProps[roundNo];
  const auto shown = shownLetters();
  LettersGameSteps::shuffleLetters(round, shown);
  answered_ = false;
  // Each delayed call below keeps this number by value. If a refresh deals again while calls of
  // deal 1 still wait, dealNo is 2, so they compare 1 with 2 and do nothing.
  const int deal = ++dealNo;
  for (std::size_t i = 0; i < shown; ++i) {
    letters[i]->setLetter(*round.letters[i]);
    platform::Runtime::current().tweens().delayedCall(
        static_cast<double>(i) * kGrowIntervalSeconds,
        platform::Callback<void()>::owned(*this, [this, i, deal] {
          if (deal == dealNo)
            showLetter(i);
        }));
  }
  LettersGameSteps::playRoundSound(
      round.sound, platform::Callback<void()>::bind(this, &LetterBubblesGame::enableInteraction));
}

void LetterBubblesGame::showLetter(std::size_t index) {
  letters[index]->animationInit();
}

void LetterBubblesGame::letterSelected(platform::Event& event) {
  const auto tapped = std::find_if(letters.begin(), letters.end(), [&event](const auto& bubble) {
    return bubble.get() == event.currentTarget();
  });
  if (tapped == letters.end())
    return;
  const auto& bubble = *tapped;
  // A wrong tap changes neither roundNo nor the input, so the learner can try again at once.
  if (bubble->letter() != _roundsProps[roundNo].correctLetter) {
    LettersGameSteps::playFeedback(kWrongSound);
    bubble->indicateWrong();
    return;
  }
  bubble->indicateCorrect();
  // Set before the closing sounds start, so that a refresh during them goes on to the letter sound
  // instead of dealing the round again.
  answered_ = true;
  disableInteraction();
  for (const auto& other : letters) {
    if (other != bubble)
      other->animationTerminate();
  }
  LettersGameSteps::playFeedback(
      kCorrectSound, platform::Callback<void()>::bind(this, &LetterBubblesGame::playLetterSound));
}

void LetterBubblesGame::playLetterSound() {
  LettersGameSteps::playRoundSound(
      _roundsProps[roundNo].letterSound,
      platform::Callback<void()>::bind(this, &LetterBubblesGame::finishRound));
}

void LetterBubblesGame::finishRound() {
  for (const auto& bubble : letters)
    bubble->animationTerminate();
  // With three rounds, the last one takes roundNo from 2 to 3, which ends the game. It stays at 3,
  // so audioRequest and refresh then do nothing.
  ++roundNo;
  if (roundNo >= _roundsProps.size())
    finalizeGame();
  else
    startRound();
}

void LetterBubblesGame::audioRequest(platform::Event&) {
  if (roundNo < _roundsProps.size())
    LettersGameSteps::playRoundSound(_roundsProps[roundNo].sound);
}

void LetterBubblesGame::enableInteraction() {
  LettersGameSteps::switchInput(audioButton.get(), letters, LettersGameSteps::Input::kOn);
}

void LetterBubblesGame::disableInteraction() {
  LettersGameSteps::switchInput(audioButton.get(), letters, LettersGameSteps::Input::kOff);
}

std::size_t LetterBubblesGame::shownLetters() const {
  // Five bubbles and three letters give 3. The caller must have checked that roundNo is in range.
  return std::min(letters.size(), _roundsProps[roundNo].letters.size());
}

void LetterBubblesGame::reset() {
  Game::reset();
  // Must come before startRound, whose own delayed calls it would otherwise cancel.
  platform::Runtime::current().tweens().killAll();
  // The reset cancels the glows' ends too.
  for (const auto& bubble : letters)
    bubble->resetFilters();
  roundNo = 0;
  startRound();
}

void LetterBubblesGame::refresh() {
  // The check on roundNo matters after the last round: answered_ is still true then, and
  // playLetterSound would index past the end.
  if (infoButton || wellDone->parent() == this || roundNo >= _roundsProps.size())
    return;
  if (answered_) {
    // The round is won: its closing sound again, whose end moves on to the next round.
    playLetterSound();
    return;
  }
  disableInteraction();
  for (const auto& bubble : letters) {
    bubble->resetFilters();
    bubble->animationTerminate();
  }
  startRound();
}

void LetterBubblesGame::destroy() {
  // Waiting growth calls index letters, so they have to go before it is emptied.
  platform::Runtime::current().tweens().killAll();
  letters.clear();
  audioButton.reset();
  Game::destroy();
}

}  // namespace tiravo
