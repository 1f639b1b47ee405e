/*
 * Runs the rounds as a chain of events, delayed calls and sound completions. A cube's UPDATED
 * event sets currentSelectedCube, and a click on a base then places that cube if its picture
 * belongs to the round's pair. After the second placement, playRoundSounds and playNextWord work
 * through cubesFound, and endRound moves roundNo on to the next round or finishes the game.
 * roundCubes_ is filled when the round starts being said and emptied by endRound, which is how
 * refresh recognises that stage.
 */
#include "course/containers/games/picturecubesgame/PictureCubesGame.h"

#include <algorithm>
#include <any>

#include <nlohmann/json.hpp>

#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/events/ComponentEvent.h"
#include "toolkit/utils/Randomizer.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr const char* kInfoText = "Listen and tap the correct pictures to match them to the sound.";
constexpr const char* kMusic = "musicFrogLakeGame.mp3";
constexpr const char* kWrongSound = "wrong.mp3";
constexpr double kDropStaggerSeconds = 0.2;
// How long all input stays off after a cube is selected.
constexpr double kSelectionLockSeconds = 1;
constexpr double kGlideSeconds = 0.4;
constexpr double kPauseSeconds = 1.5;
// Both the number of bases in play and the number of placed cubes that wins a round.
constexpr std::size_t kBasesUsed = 2;

}  // namespace

PictureCubesGame::PictureCubesGame() {
  backgroundMusic = kMusic;
}

const platform::ClassInfo& PictureCubesGame::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.picturecubesgame.PictureCubesGame", &Game::staticClassInfo());
  return info;
}

const vellin::PropertyTable& PictureCubesGame::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {vellin::PropertyTable::setter("roundsProps", &PictureCubesGame::setRoundsProps)});
  return table;
}

void PictureCubesGame::setRoundsProps(std::vector<PictureCubeRoundProps> rounds) {
  _roundsProps = std::move(rounds);
}

void PictureCubesGame::initWithComponents() {
  Game::initWithComponents();
  collectChildrenToVector(cubes);
  for (const auto& cube : cubes) {
    cube->addEventListener(toolkit::ComponentEvent::UPDATED,
                           platform::Listener::bind(this, &PictureCubesGame::cubeUpdated));
  }
  // Bases past the second are let go: they get no frame and no listener here, and parts() leaves
  // them out.
  collectChildrenToVector(bases);
  if (bases.size() > kBasesUsed)
    bases.resize(kBasesUsed);
  for (std::size_t i = 0; i < bases.size(); ++i) {
    bases[i]->gotoAndStop(static_cast<int>(i) + 1);
    bases[i]->addEventListener(toolkit::ButtonEvent::CLICKED,
                               platform::Listener::bind(this, &PictureCubesGame::baseClicked));
  }
  letter = getFirstChildOfType<CubesLetterIndicator>();
  // Index 0 puts the letter behind the other children, so cubes and bases are drawn over it.
  if (letter)
    setChildIndex(*letter, 0);
  // Nothing takes input until startRound activates the parts.
  for (const auto& part : parts())
    part->deactivate();
  labelInfo(kInfoText);
  showInfo();
}

std::vector<std::shared_ptr<toolkit::CoreMC>> PictureCubesGame::parts() const {
  std::vector<std::shared_ptr<toolkit::CoreMC>> all(cubes.begin(), cubes.end());
  all.insert(all.end(), bases.begin(), bases.end());
  if (letter)
    all.push_back(letter);
  return all;
}

void PictureCubesGame::initGame() {
  Game::initGame();
  toolkit::Randomizer::randomizeCollection(_roundsProps);
  roundNo = 0;
  startRound();
}

// When no round is left it returns before touching any part. Otherwise it deals the pictures
// first, so each cube already shows its new one when its drop begins.
void PictureCubesGame::startRound() {
  if (roundNo >= _roundsProps.size())
    return;
  auto& round = _roundsProps[roundNo];
  toolkit::Randomizer::randomizeCollection(round.cubesPictures);
  if (letter)
    letter->setLetter(*round.letter);
  auto& tweens = platform::Runtime::current().tweens();
  // Stops at the shorter of the two lists. The drops are 0.2 s apart: cube 0 starts at once, cube
  // 3 after 0.6 s.
  for (std::size_t i = 0; i < cubes.size() && i < round.cubesPictures.size(); ++i) {
    cubes[i]->setPicture(*round.cubesPictures[i]);
    tweens.delayedCall(static_cast<double>(i) * kDropStaggerSeconds,
                       platform::Callback<void()>::bind(static_cast<PictureCube*>(cubes[i].get()),
                                                        &PictureCube::animationInit));
  }
  vellin::AudioManager::loadSound(round.letter->audio());
  // Activating every part also brings back the cubes and bases that placements in the round before
  // had switched off.
  cubesFound.clear();
  for (const auto& part : parts())
    part->activate();
}

// The tapped cube has already toggled itself; this brings the game in line with it. If cube B is
// tapped while A is selected, A is deselected here and B becomes the current one.
void PictureCubesGame::cubeUpdated(platform::Event& event) {
  const auto& updated = static_cast<toolkit::ComponentEvent&>(event);
  const auto* selection = std::any_cast<CubeSelection>(&updated.data);
  const auto cube = std::find_if(cubes.begin(), cubes.end(), [&event](const auto& candidate) {
    return candidate.get() == event.currentTarget();
  });
  if (!selection || cube == cubes.end())
    return;
  if (!selection->selected) {
    currentSelectedCube.reset();
    return;
  }
  // Only parts active at this moment are remembered, so cubes and bases already used in the round
  // stay off when unlockParts gives the input back.
  lockedParts.clear();
  for (const auto& part : parts()) {
    if (part->isActivated()) {
      lockedParts.push_back(part);
      part->deactivate();
    }
  }
  if (currentSelectedCube)
    currentSelectedCube->deselect();
  currentSelectedCube = *cube;
  platform::Runtime::current().tweens().delayedCall(
      kSelectionLockSeconds,
      platform::Callback<void()>::bind(this, &PictureCubesGame::unlockParts));
}

void PictureCubesGame::unlockParts() {
  for (const auto& part : lockedParts)
    part->activate();
  lockedParts.clear();
}

// A click with no cube selected does nothing. A wrong cube brings the wrong sound and stays
// selected, so the learner has to select another.
void PictureCubesGame::baseClicked(platform::Event& event) {
  if (!currentSelectedCube)
    return;
  if (!inCorrectPair(*currentSelectedCube)) {
    vellin::AudioManager::loadSound(kWrongSound, /*supressSounds=*/true, /*autoPlay=*/true,
                                    /*isGlobal=*/true);
    return;
  }
  const auto base = std::find_if(bases.begin(), bases.end(), [&event](const auto& candidate) {
    return candidate.get() == event.currentTarget();
  });
  if (base == bases.end())
    return;
  // The move leaves currentSelectedCube null, so a click on the other base does nothing until
  // another cube is selected.
  const auto cube = std::move(currentSelectedCube);
  (*base)->deactivate();
  cube->deactivate();
  cube->deselect();
  platform::Runtime::current().tweens().to(cube->weak_from_this(), kGlideSeconds,
                                           {{"x", (*base)->x()}, {"y", (*base)->y()}});
  cubesFound.push_back(cube);
  if (letter)
    letter->playAnimation();
  // The round is won: all input goes off, and it stays off until startRound, while the sounds and
  // pauses run.
  if (cubesFound.size() >= kBasesUsed) {
    for (const auto& part : parts())
      part->deactivate();
    platform::Runtime::current().tweens().delayedCall(
        kPauseSeconds, platform::Callback<void()>::bind(this, &PictureCubesGame::playRoundSounds));
  }
}

// Compares addresses, not values; this works because each picture is one static CubePicture
// member.
bool PictureCubesGame::inCorrectPair(const PictureCube& cube) const {
  if (roundNo >= _roundsProps.size())
    return false;
  const auto& pair = _roundsProps[roundNo].correctPair;
  return std::find(pair.begin(), pair.end(), cube.picture()) != pair.end();
}

// playNextWord takes cubes out of cubesFound as it goes, so the copy is what lets refresh start
// the round's words over.
void PictureCubesGame::playRoundSounds() {
  roundCubes_ = cubesFound;
  vellin::AudioManager::loadSound(
      _roundsProps[roundNo].letter->audio(), /*supressSounds=*/true, /*autoPlay=*/true,
      /*isGlobal=*/false, /*belongsToPlayer=*/false,
      vellin::AudioManager::Completion::bind(this, &PictureCubesGame::playNextWord));
}

// Says one word per call and is called again when that sound completes. With two cubes placed, the
// first two calls each remove and say one, and the third finds the list empty and schedules
// endRound.
void PictureCubesGame::playNextWord() {
  if (cubesFound.empty()) {
    platform::Runtime::current().tweens().delayedCall(
        kPauseSeconds, platform::Callback<void()>::bind(this, &PictureCubesGame::endRound));
    return;
  }
  const auto cube = cubesFound.front();
  cubesFound.erase(cubesFound.begin());
  vellin::AudioManager::loadSound(
      cube->picture()->audio(), /*supressSounds=*/true, /*autoPlay=*/true, /*isGlobal=*/false,
      /*belongsToPlayer=*/false,
      vellin::AudioManager::Completion::bind(this, &PictureCubesGame::playNextWord));
}

// The cubes go back above their places before startRound, which drops them again. With 3 rounds,
// roundNo going from 2 to 3 finishes the game; it then stays at 3, so refresh does nothing.
void PictureCubesGame::endRound() {
  roundCubes_.clear();
  for (const auto& cube : cubes)
    cube->reset();
  if (++roundNo >= _roundsProps.size()) {
    finalizeGame();
  } else {
    startRound();
  }
}

// In the pause between the second placement and the letter's sound neither branch applies: the
// delayed call to playRoundSounds is still pending and carries the round on.
void PictureCubesGame::refresh() {
  if (infoButton || wellDone->parent() == this || roundNo >= _roundsProps.size())
    return;
  if (!roundCubes_.empty()) {
    // The round is won and was being said: the letter and the words again, so it ends.
    cubesFound = roundCubes_;
    playRoundSounds();
  } else if (cubesFound.size() < kBasesUsed) {
    // The round in play keeps its placed cubes; its letter is said again.
    vellin::AudioManager::loadSound(_roundsProps[roundNo].letter->audio());
  }
}

void PictureCubesGame::reset() {
  Game::reset();
  // Delayed calls left from the abandoned round would otherwise run in the new one. This has to
  // come before startRound, whose own delayed drops it would cancel.
  platform::Runtime::current().tweens().killAll();
  roundCubes_.clear();
  roundNo = 0;
  startRound();
}

void PictureCubesGame::destroy() {
  // Pending calls are bound to this game and its cubes, so they are stopped before the cubes are
  // released.
  platform::Runtime::current().tweens().killAll();
  cubes.clear();
  bases.clear();
  letter.reset();
  currentSelectedCube.reset();
  cubesFound.clear();
  roundCubes_.clear();
  lockedParts.clear();
  _roundsProps.clear();
  Game::destroy();
}

}  // namespace tiravo
