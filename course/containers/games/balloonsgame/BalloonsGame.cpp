/*
 * Runs the rounds as a chain of delayed calls and sound endings. startRound() deals letters and
 * schedules the rises, and the last rise turns input on. A right tap turns it off again and plays
 * the correct sound, then the letter sound, whose end calls finishRound() for the next round or
 * the end of the game. roundNo picks the round throughout, so it must be in range wherever the
 * round's data is read.
 */
#include "course/containers/games/balloonsgame/BalloonsGame.h"

#include <algorithm>
#include <utility>

#include "course/containers/games/misc/LettersGameSteps.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/utils/Randomizer.h"

namespace tiravo {

namespace {

constexpr const char* kInfoText =
    "Listen and tap the correct balloon to match the sound with the correct letter!";
constexpr const char* kMusic = "musicBalloonsGame.mp3";
constexpr const char* kWrongSound = "balloonsWrong.mp3";
constexpr const char* kCorrectSound = "balloonsCorrect.mp3";
constexpr double kRiseIntervalSeconds = 0.2;

}  // namespace

BalloonsGame::BalloonsGame() {
  backgroundMusic = kMusic;
}

const platform::ClassInfo& BalloonsGame::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.balloonsgame.BalloonsGame",
                                        &Game::staticClassInfo());
  return info;
}

const vellin::PropertyTable& BalloonsGame::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {vellin::PropertyTable::setter("roundsProps", &BalloonsGame::setRoundsProps)});
  return table;
}

void BalloonsGame::setRoundsProps(std::vector<LettersGameRoundProps> rounds) {
  _roundsProps = std::move(rounds);
}

void BalloonsGame::initWithComponents() {
  Game::initWithComponents();
  collectChildrenToVector(balloons);
  for (const auto& balloon : balloons) {
    balloon->addEventListener(toolkit::ButtonEvent::CLICKED,
                              platform::Listener::bind(this, &BalloonsGame::balloonSelected));
  }
  soundButton = getFirstChildOfType<SoundButton>();
  if (soundButton) {
    soundButton->addEventListener(toolkit::ButtonEvent::CLICKED,
                                  platform::Listener::bind(this, &BalloonsGame::audioRequest));
  }
  // Input stays off until showBalloon() has raised the last balloon of a round.
  disableInteraction();
  labelInfo(kInfoText);
  showInfo();
}

void BalloonsGame::initGame() {
  Game::initGame();
  // The only place the rounds are shuffled; reset() goes back to the first without drawing a new
  // order.
  toolkit::Randomizer::randomizeCollection(_roundsProps);
  roundNo = 0;
  startRound();
}

void BalloonsGame::startRound() {
  // This also catches an empty list: 0 >= 0 ends the game before any round is read.
  if (roundNo >= _roundsProps.size()) {
    finalizeGame();
    return;
  }
  auto& round = _roundsProps[roundNo];
  const auto shown = shownBalloons();
  LettersGameSteps::shuffleLetters(round, shown);
  answered_ = false;
  // Each deal gets its own number, which the delayed rises keep by value. If a refresh comes 0.3 s
  // into deal 1, that deal's rise due at 0.4 s finds dealNo at 2 and does nothing.
  const int deal = ++dealNo;
  for (std::size_t i = 0; i < shown; ++i) {
    balloons[i]->setLetter(*round.letters[i]);
    // Four balloons rise at 0, 0.2, 0.4 and 0.6 s.
    platform::Runtime::current().tweens().delayedCall(
        static_cast<double>(i) * kRiseIntervalSeconds,
        platform::Callback<void()>::owned(*this, [this, i, deal] {
          if (deal == dealNo)
            showBalloon(i);
        }));
  }
  LettersGameSteps::playRoundSound(round.sound);
}

void BalloonsGame::showBalloon(std::size_t index) {
  balloons[index]->animationInit();
  // Indexes start at 0, so with four balloons shown it is index 3 that opens the round for
  // answers.
  if (index + 1 == shownBalloons())
    enableInteraction();
}

void BalloonsGame::balloonSelected(platform::Event& event) {
  const auto tapped = std::find_if(balloons.begin(), balloons.end(), [&event](const auto& b) {
    return b.get() == event.currentTarget();
  });
  if (tapped == balloons.end())
    return;
  const auto& balloon = *tapped;
  // A wrong tap leaves input on and the round unanswered, so the learner can try again.
  if (balloon->letter() != _roundsProps[roundNo].correctLetter) {
    LettersGameSteps::playFeedback(kWrongSound);
    balloon->loseHeight();
    return;
  }
  // Set before the closing sounds start, so that a refresh during them resumes the ending instead
  // of dealing the round again.
  answered_ = true;
  disableInteraction();
  for (const auto& other : balloons) {
    if (other != balloon)
      other->animationTerminate();
  }
  balloon->burst();
  // The end of this sound starts the letter sound, and the end of that one finishes the round.
  // Cutting either short would halt the chain, which is why refresh() can start it again.
  LettersGameSteps::playFeedback(
      kCorrectSound, platform::Callback<void()>::bind(this, &BalloonsGame::playLetterSound));
}

void BalloonsGame::playLetterSound() {
  LettersGameSteps::playRoundSound(
      _roundsProps[roundNo].letterSound,
      platform::Callback<void()>::bind(this, &BalloonsGame::finishRound));
}

void BalloonsGame::finishRound() {
  // Balloons go home before the next deal, which gives them new letters and schedules their rises.
  for (const auto& balloon : balloons)
    balloon->reset();
  ++roundNo;
  if (roundNo >= _roundsProps.size())
    finalizeGame();
  else
    startRound();
}

void BalloonsGame::audioRequest(platform::Event&) {
  // After the last round roundNo equals the number of rounds, so there is no entry to read.
  if (roundNo < _roundsProps.size())
    LettersGameSteps::playRoundSound(_roundsProps[roundNo].sound);
}

void BalloonsGame::enableInteraction() {
  LettersGameSteps::switchInput(soundButton.get(), balloons, LettersGameSteps::Input::kOn);
}

void BalloonsGame::disableInteraction() {
  LettersGameSteps::switchInput(soundButton.get(), balloons, LettersGameSteps::Input::kOff);
}

std::size_t BalloonsGame::shownBalloons() const {
  // Five balloons and three letters show three; three balloons and five letters also show three.
  // Call it only while roundNo names a round.
  return std::min(balloons.size(), _roundsProps[roundNo].letters.size());
}

void BalloonsGame::reset() {
  Game::reset();
  // Must come before startRound(), as it would otherwise cancel the rises just scheduled.
  platform::Runtime::current().tweens().killAll();
  roundNo = 0;
  startRound();
}

void BalloonsGame::refresh() {
  if (infoButton || wellDone->parent() == this || roundNo >= _roundsProps.size())
    return;
  if (answered_) {
    // The round is won: its closing sound again, whose end moves on to the next round.
    playLetterSound();
    return;
  }
  // Taps are held back while the balloons are home again; the last rise of the new deal lets them
  // through.
  disableInteraction();
  for (const auto& balloon : balloons)
    balloon->reset();
  startRound();
}

void BalloonsGame::destroy() {
  // Pending rises look balloons up by index, so they are cancelled before the list is emptied.
  platform::Runtime::current().tweens().killAll();
  balloons.clear();
  soundButton.reset();
  Game::destroy();
}

}  // namespace tiravo
