#include "course/containers/games/froglakegame/FrogLakeGame.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/utils/Randomizer.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr const char* kInfoText = "Listen, read and tap the frog to catch the correct letter!";
constexpr const char* kMusic = "musicFrogLakeGame.mp3";
// The catch window, from the frog's origin: its mouth lies 50 points to the right, and a fly
// counts from 70 points before the mouth to 40 points past it.
constexpr double kMouthOffset = 50;
constexpr double kWindowBefore = 70;
constexpr double kWindowAfter = 40;
// The flies of a round fade in one after another, this far apart.
constexpr double kFlyStaggerSeconds = 0.8;
// From the catch to the caught fly's letter: the frog's snap.
constexpr int kCatchFrames = 18;
// How long the flies stand still after a miss.
constexpr int kMissFrames = 78;
// From the start of the celebration to the end of the round.
constexpr double kCelebrationSeconds = 1.6;

platform::TweenEngine& tweens() {
  return platform::Runtime::current().tweens();
}

}  // namespace

FrogLakeGame::FrogLakeGame() {
  backgroundMusic = kMusic;
}

const platform::ClassInfo& FrogLakeGame::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.froglakegame.FrogLakeGame",
                                        &Game::staticClassInfo());
  return info;
}

const vellin::PropertyTable& FrogLakeGame::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {vellin::PropertyTable::setter("roundsProps", &FrogLakeGame::setRoundsProps)});
  return table;
}

void FrogLakeGame::setRoundsProps(std::vector<FrogGameRoundProps> rounds) {
  _roundsProps = std::move(rounds);
}

void FrogLakeGame::initWithComponents() {
  Game::initWithComponents();
  frog = getFirstChildOfType<Frog>();
  frog->addEventListener(toolkit::ButtonEvent::CLICKED,
                         platform::Listener::bind(this, &FrogLakeGame::frogClicked));
  targetRange = {frog->x() + kMouthOffset - kWindowBefore, frog->x() + kMouthOffset + kWindowAfter};
  label = getFirstChildOfType<LakeLabel>();
  soundButton = getFirstChildOfType<SoundButton>();
  soundButton->addEventListener(
      toolkit::ButtonEvent::CLICKED,
      platform::Listener::owned(*this, [this](platform::Event&) { audioRequest(); }));
  flies.clear();
  collectChildrenToVector(flies);
  disableInteraction();
  labelInfo(kInfoText);
  showInfo();
}

void FrogLakeGame::initGame() {
  Game::initGame();
  toolkit::Randomizer::randomizeCollection(_roundsProps);
  roundNo = 0;
  startRound();
}

void FrogLakeGame::startRound() {
  caughtFly_.reset();
  label->setPicture(*round().picture);
  const int deal = ++dealNo;
  for (std::size_t i = 0; i < flies.size(); ++i) {
    flies[i]->reset();
    flies[i]->setLetter(*round().letters.at(i));
    tweens().delayedCall(static_cast<double>(i) * kFlyStaggerSeconds,
                         platform::Callback<void()>::owned(*this, [this, i, deal] {
                           if (deal == dealNo)
                             showFly(i);
                         }));
  }
  audioRequest();
}

void FrogLakeGame::showFly(std::size_t index) {
  flies.at(index)->animationInit();
  if (index + 1 == flies.size())
    enableInteraction();
}

void FrogLakeGame::frogClicked(platform::Event&) {
  stopFlies();
  for (std::size_t i = 0; i < flies.size(); ++i) {
    if (!catchable(*flies[i]))
      continue;
    disableInteraction();
    caughtFly_ = i;
    frog->setState(FrogState::CORRECT);
    tweens().delayedCall(framePeriods(kCatchFrames),
                         platform::Callback<void()>::owned(*this, [this, i] { flyEaten(i); }));
    for (std::size_t other = 0; other < flies.size(); ++other) {
      if (other != i)
        flies[other]->setVisible(false);
    }
    return;
  }
  frog->setState(FrogState::WRONG);
  const int deal = dealNo;
  tweens().delayedCall(framePeriods(kMissFrames),
                       platform::Callback<void()>::owned(*this, [this, deal] {
                         if (deal == dealNo)
                           startFlies();
                       }));
}

bool FrogLakeGame::catchable(const FlyWithLetter& fly) const {
  if (fly.x() <= targetRange.from || fly.x() >= targetRange.to)
    return false;
  const auto& correct = round().correctLetters;
  const Letter* letter = fly.letter();
  return (!correct.empty() && letter == correct[0]) || (correct.size() > 1 && letter == correct[1]);
}

void FrogLakeGame::startFlies() {
  for (const auto& fly : flies)
    fly->startFloating();
  frog->activate();
}

void FrogLakeGame::stopFlies() {
  for (const auto& fly : flies)
    fly->stopFloating();
}

void FrogLakeGame::flyEaten(std::size_t index) {
  const auto& fly = flies.at(index);
  fly->highlightLetter();
  closingSounds_ = true;
  vellin::AudioManager::loadSound(
      fly->letter()->audio(), /*supressSounds=*/false, /*autoPlay=*/true, /*isGlobal=*/false,
      /*belongsToPlayer=*/false,
      vellin::AudioManager::Completion::bind(this, &FrogLakeGame::playRoundSound));
}

void FrogLakeGame::playRoundSound() {
  vellin::AudioManager::loadSound(
      round().picture->audio(), /*supressSounds=*/false, /*autoPlay=*/true, /*isGlobal=*/false,
      /*belongsToPlayer=*/false,
      vellin::AudioManager::Completion::bind(this, &FrogLakeGame::labelAnimation));
}

void FrogLakeGame::labelAnimation() {
  closingSounds_ = false;
  label->playAnimation();
  tweens().delayedCall(kCelebrationSeconds,
                       platform::Callback<void()>::bind(this, &FrogLakeGame::finishRound));
}

void FrogLakeGame::finishRound() {
  for (const auto& fly : flies)
    fly->setVisible(false);
  if (++roundNo >= _roundsProps.size())
    finalizeGame();
  else
    startRound();
}

void FrogLakeGame::audioRequest() {
  vellin::AudioManager::loadSound(round().picture->audio());
}

void FrogLakeGame::enableInteraction() {
  frog->activate();
  soundButton->activate();
}

void FrogLakeGame::disableInteraction() {
  frog->deactivate();
  soundButton->deactivate();
}

double FrogLakeGame::framePeriods(int frames) const {
  return frames / stage()->frameRate();
}

void FrogLakeGame::reset() {
  Game::reset();
  tweens().killAll();
  // What the stopped tweens and calls would have done: the flies stand still, the frog sits
  // in its default state, and nothing takes taps until the new round's flies are out.
  stopFlies();
  disableInteraction();
  frog->setState(FrogState::DEFAULT);
  closingSounds_ = false;
  roundNo = 0;
  startRound();
}

void FrogLakeGame::refresh() {
  if (infoButton || wellDone->parent() == this)
    return;
  if (caughtFly_) {
    // The round is won: while its letter or word was being said, both are said again; its
    // snap and celebration go on by themselves.
    if (closingSounds_)
      flyEaten(*caughtFly_);
    return;
  }
  // The round in play starts over: its flies fade in again and its word is said again.
  vellin::AudioManager::stopAll();
  stopFlies();
  disableInteraction();
  frog->setState(FrogState::DEFAULT);
  startRound();
}

void FrogLakeGame::destroy() {
  tweens().killAll();
  frog.reset();
  label.reset();
  flies.clear();
  soundButton.reset();
  Game::destroy();
}

}  // namespace tiravo
