/*
 * Runs the game as a chain of callbacks: the round's sound ends and wakes the toys, a right double
 * tap leads to the toy's word, the word to the stars, and the stars to the next pick, the next
 * round or the end. waitingOn_ records which sound the chain hangs on, so that refresh can start
 * that step again. roundNo and roundToysFound hold the progress, and selectedToy holds the picked
 * toy from the double tap until its stars are over. Since pending delayed calls would carry an old
 * chain on, reset and destroy stop them before they touch the toys.
 */
#include "course/containers/games/toysboxgame/ToyBoxGame.h"

#include <algorithm>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "platform/display/Shape.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr const char* kInfoText =
    "Listen and tap once to look at the items better. Then tap twice to select it.";
constexpr const char* kMusic = "musicToyBox.mp3";
constexpr const char* kWrongSound = "wrong.mp3";
constexpr double kFadeInStepSeconds = 0.2;
constexpr double kStarsSeconds = 3;
constexpr double kReactivateSeconds = 1;

// Adding a child again to the parent it already has moves it above its siblings; a child without a
// parent is left alone.
void raise(platform::DisplayObject& child) {
  if (auto* parent = child.parent())
    parent->addChild(child.shared_from_this());
}

}  // namespace

ToyBoxGame::ToyBoxGame() {
  backgroundMusic = kMusic;
}

const platform::ClassInfo& ToyBoxGame::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.toysboxgame.ToyBoxGame",
                                        &Game::staticClassInfo());
  return info;
}

const vellin::PropertyTable& ToyBoxGame::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {vellin::PropertyTable::setter("toysDepth", &ToyBoxGame::setToysDepth),
       vellin::PropertyTable::setter("roundsProps", &ToyBoxGame::setRoundsProps)});
  return table;
}

void ToyBoxGame::setToysDepth(const nlohmann::json& types) {
  // A second call replaces the order instead of adding to it.
  _toysDepth.clear();
  for (const auto& type : types)
    _toysDepth.push_back(&ToyType::fromJson(type));
}

void ToyBoxGame::setRoundsProps(const nlohmann::json& rounds) {
  _roundsProps = rounds.get<std::vector<ToyBoxRoundProps>>();
}

void ToyBoxGame::initWithComponents() {
  Game::initWithComponents();
  // The toys must be collected before arrangeToys, which searches this list, and before the
  // listeners are added to its entries.
  collectChildrenToVector(toys);
  arrangeToys();
  for (const auto& toy : toys) {
    toy->addEventListener(toolkit::ButtonEvent::CLICKED,
                          platform::Listener::bind(this, &ToyBoxGame::toyClicked));
    toy->addEventListener(toolkit::ButtonEvent::DOUBLE_CLICKED,
                          platform::Listener::bind(this, &ToyBoxGame::toyDoubleClicked));
  }
  soundButton = getFirstChildOfType<SoundButton>();
  if (soundButton) {
    soundButton->addEventListener(toolkit::ButtonEvent::CLICKED,
                                  platform::Listener::bind(this, &ToyBoxGame::soundButtonClicked));
  }
  // Made by class name, so that the glass comes with its library art.
  magnifyingGlass = platform::Runtime::current().classes().makeByOwnName<MagnifyingGlass>();
  magnifyingGlass->addEventListener(platform::Event::COMPLETE,
                                    platform::Listener::bind(this, &ToyBoxGame::focusEnded));
  // Nothing can be tapped until roundSoundEnded wakes the toys and the sound button.
  deactivateAll();
  labelInfo(kInfoText);
  showInfo();
}

void ToyBoxGame::arrangeToys() {
  std::vector<std::shared_ptr<Toy>> stacked;
  for (const auto* type : _toysDepth) {
    const auto toy = std::find_if(toys.begin(), toys.end(),
                                  [type](const auto& each) { return each->type() == type; });
    if (toy != toys.end())
      stacked.push_back(*toy);
  }
  // Each raise goes on top of the one before, so the list is walked backwards: for CROC, ANT the
  // ant is raised first and the crocodile ends above it. Toys the order does not name stay below
  // these.
  for (auto toy = stacked.rbegin(); toy != stacked.rend(); ++toy)
    raise(**toy);
  if (auto front = getFirstChildOfType<platform::Shape>())
    raise(*front);
}

void ToyBoxGame::initGame() {
  Game::initGame();
  startGame();
}

void ToyBoxGame::startGame() {
  auto& tweens = platform::Runtime::current().tweens();
  for (std::size_t i = 0; i < toys.size(); ++i) {
    // The starts are staggered by index: the first toy fades in at 0 s, the second at 0.2 s, the
    // third at 0.4 s.
    tweens.delayedCall(kFadeInStepSeconds * static_cast<double>(i),
                       platform::Callback<void()>::bind(toys[i].get(), &Toy::animationInit));
  }
  roundNo = 0;
  startRound();
}

void ToyBoxGame::startRound() {
  roundToysFound = 0;
  // Without any rounds there is no sound to wait for, and so no roundSoundEnded to wake the toys.
  if (const auto* current = round()) {
    waitingOn_ = Wait::kRoundSound;
    vellin::AudioManager::loadSound(
        current->roundSound, /*supressSounds=*/true, /*autoPlay=*/true, /*isGlobal=*/false,
        /*belongsToPlayer=*/false,
        vellin::AudioManager::Completion::bind(this, &ToyBoxGame::roundSoundEnded));
  }
}

void ToyBoxGame::roundSoundEnded() {
  waitingOn_ = Wait::kNothing;
  activateAll();
}

void ToyBoxGame::soundButtonClicked(platform::Event&) {
  if (const auto* current = round())
    vellin::AudioManager::loadSound(current->roundSound);
}

void ToyBoxGame::toyClicked(platform::Event& event) {
  auto* tapped = dynamic_cast<Toy*>(event.currentTarget());
  if (!tapped)
    return;
  // The tapped toy stays active, so it can still be double tapped under the glass; the others, and
  // the sound button, wait for focusEnded.
  for (const auto& toy : toys) {
    if (toy.get() != tapped)
      toy->deactivate();
  }
  if (soundButton)
    soundButton->deactivate();
  addChild(magnifyingGlass);
  magnifyingGlass->focus(*tapped);
}

void ToyBoxGame::focusEnded(platform::Event&) {
  activateAll();
}

void ToyBoxGame::toyDoubleClicked(platform::Event& event) {
  auto* tapped = dynamic_cast<Toy*>(event.currentTarget());
  const auto toy = std::find_if(toys.begin(), toys.end(),
                                [tapped](const auto& each) { return each.get() == tapped; });
  const auto* current = round();
  if (toy == toys.end() || !current)
    return;
  selectedToy = *toy;
  const auto& correct = current->correctToys;
  // A toy without a type counts as wrong. This check also lets sayToy use the type without testing
  // it again.
  if (!selectedToy->type() ||
      std::find(correct.begin(), correct.end(), selectedToy->type()) == correct.end()) {
    vellin::AudioManager::loadSound(kWrongSound, /*supressSounds=*/true, /*autoPlay=*/true,
                                    /*isGlobal=*/true);
    // A wrong pick leaves no selected toy and does not touch the count, so the round simply goes
    // on.
    selectedToy.reset();
    return;
  }
  magnifyingGlass->reset();
  // From here taps are shut out until findEnded has them woken after a pause, or until the next
  // round's sound has ended.
  deactivateAll();
  ++roundToysFound;
  selectedToy->highlight();
  sayToy();
}

// Needs a selected toy with a type: toyDoubleClicked has checked both, and refresh comes here only
// while such a toy's word is awaited.
void ToyBoxGame::sayToy() {
  waitingOn_ = Wait::kToyWord;
  vellin::AudioManager::loadSound(
      selectedToy->type()->audio(), /*supressSounds=*/true, /*autoPlay=*/true,
      /*isGlobal=*/false, /*belongsToPlayer=*/false,
      vellin::AudioManager::Completion::bind(this, &ToyBoxGame::wordSaid));
}

void ToyBoxGame::refresh() {
  if (infoButton || wellDone->parent() == this)
    return;
  // The step that waits on a sound hears it again; the toys found stay found.
  if (waitingOn_ == Wait::kRoundSound) {
    // startRound sets the count to zero, which loses nothing: during this wait it is still zero,
    // as a right pick moves the wait on to the word.
    startRound();
  } else if (waitingOn_ == Wait::kToyWord && selectedToy) {
    sayToy();
  }
}

void ToyBoxGame::wordSaid() {
  // Cleared before the stars start, so a refresh during them does not say the word again.
  waitingOn_ = Wait::kNothing;
  if (!selectedToy)
    return;
  selectedToy->playAnimation();
  platform::Runtime::current().tweens().delayedCall(
      kStarsSeconds, platform::Callback<void()>::bind(this, &ToyBoxGame::findEnded));
}

void ToyBoxGame::findEnded() {
  if (selectedToy)
    selectedToy->animationTerminate();
  selectedToy.reset();
  const auto* current = round();
  // With two correct toys, the first find gives 1 < 2 and the toys wake a second later; the second
  // find gives 2 < 2, which is false, and the round is over.
  if (current && roundToysFound < static_cast<int>(current->correctToys.size())) {
    platform::Runtime::current().tweens().delayedCall(
        kReactivateSeconds, platform::Callback<void()>::bind(this, &ToyBoxGame::activateAll));
    return;
  }
  ++roundNo;
  // roundNo counts from zero: with three rounds it becomes 3 after the last one, and the game
  // ends.
  if (roundNo >= static_cast<int>(_roundsProps.size()))
    finalizeGame();
  else
    startRound();
}

void ToyBoxGame::activateAll() {
  for (const auto& toy : toys)
    toy->activate();
  if (soundButton)
    soundButton->activate();
}

void ToyBoxGame::deactivateAll() {
  for (const auto& toy : toys)
    toy->deactivate();
  if (soundButton)
    soundButton->deactivate();
}

// Null when there are no rounds and once the last is over, as roundNo then equals their number;
// the sound button and double taps do nothing in that state. The pointer leads into _roundsProps,
// so it must not be kept across a change of the rounds.
const ToyBoxRoundProps* ToyBoxGame::round() const {
  if (roundNo < 0 || roundNo >= static_cast<int>(_roundsProps.size()))
    return nullptr;
  return &_roundsProps[static_cast<std::size_t>(roundNo)];
}

void ToyBoxGame::reset() {
  Game::reset();
  // Must come before startGame, which schedules the new fade-ins; stopped afterwards, they would
  // never run and the toys would stay hidden.
  platform::Runtime::current().tweens().killAll();
  selectedToy.reset();
  waitingOn_ = Wait::kNothing;
  if (magnifyingGlass)
    magnifyingGlass->reset();
  for (const auto& toy : toys)
    toy->reset();
  startGame();
}

void ToyBoxGame::destroy() {
  // The delayed calls are made from plain pointers to the toys and to the game, so they are
  // stopped before the toys are let go.
  platform::Runtime::current().tweens().killAll();
  _toysDepth.clear();
  _roundsProps.clear();
  toys.clear();
  soundButton.reset();
  selectedToy.reset();
  magnifyingGlass.reset();
  Game::destroy();
}

}  // namespace tiravo
