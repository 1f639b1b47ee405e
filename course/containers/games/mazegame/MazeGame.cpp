/*
 * Runs a word-matching maze game on events. startRound schedules the word, a right tap in
 * labelClicked sends the player walking, its COMPLETE event leads to playerArrived, and endRound
 * starts the next round or ends the game. labelFoundIndex carries the tapped label from the tap to
 * endRound, and input stays off for that whole stretch so that no second tap replaces it.
 */
#include "course/containers/games/mazegame/MazeGame.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "course/containers/games/mazegame/misc/MazePathfinder.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/utils/Randomizer.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr const char* kInfoText = "Listen and tap the correct picture to match.";
constexpr const char* kMusic = "musicMazeGame.mp3";
constexpr const char* kWrongSound = "wrong.mp3";
constexpr double kWordDelaySeconds = 1;
constexpr double kCelebrationSeconds = 1.5;

}  // namespace

MazeGame::MazeGame() {
  backgroundMusic = kMusic;
}

const platform::ClassInfo& MazeGame::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.mazegame.MazeGame",
                                        &Game::staticClassInfo());
  return info;
}

const vellin::PropertyTable& MazeGame::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {vellin::PropertyTable::setter("labelsPictures", &MazeGame::setLabelsPictures),
       vellin::PropertyTable::setter("labelsNodes", &MazeGame::setLabelsNodes),
       vellin::PropertyTable::setter("customNodesProps", &MazeGame::setCustomNodesProps)});
  return table;
}

// Stores addresses, not copies, so fromJson has to return a reference to a picture that lives on.
// labelClicked relies on this when it compares pictures by pointer.
void MazeGame::setLabelsPictures(const nlohmann::json& pictures) {
  _labelsPictures.clear();
  for (const auto& picture : pictures)
    _labelsPictures.push_back(&MazePicture::fromJson(picture));
}

void MazeGame::setLabelsNodes(std::vector<int> nodes) {
  _labelsNodes = std::move(nodes);
}

void MazeGame::setCustomNodesProps(std::vector<CustomNodeProps> props) {
  _customNodesProps = std::move(props);
}

void MazeGame::initWithComponents() {
  Game::initWithComponents();
  collectChildrenToVector(nodes);
  MazePathfinder::initNodes(nodes, _customNodesProps);
  player = getFirstChildOfType<MazePlayer>();
  collectChildrenToVector(labels);
  soundButton = getFirstChildOfType<SoundButton>();
  if (soundButton) {
    soundButton->addEventListener(toolkit::ButtonEvent::CLICKED,
                                  platform::Listener::bind(this, &MazeGame::soundButtonClicked));
  }
  // roundCount depends on _labelsPictures, so the pictures must be set before this runs. With six
  // labels and four pictures, the last two labels get no listener.
  for (std::size_t i = 0; i < roundCount(); ++i) {
    labels[i]->addEventListener(toolkit::ButtonEvent::CLICKED,
                                platform::Listener::bind(this, &MazeGame::labelClicked));
  }
  // Heard from before the first walk, so that an arrival within the call counts too.
  if (player) {
    player->addEventListener(platform::Event::COMPLETE,
                             platform::Listener::bind(this, &MazeGame::playerArrived));
  }
  labelInfo(kInfoText);
  showInfo();
}

void MazeGame::initGame() {
  Game::initGame();
  startGame();
}

void MazeGame::startGame() {
  setLabelsActive(false);
  if (soundButton)
    soundButton->deactivate();
  // The list is shuffled twice for two uses: this order decides which label shows which picture,
  // the second one the order of the words.
  toolkit::Randomizer::randomizeCollection(_labelsPictures);
  for (std::size_t i = 0; i < roundCount(); ++i)
    labels[i]->setPicture(*_labelsPictures[i]);
  // This moves only pointers, and each label holds its picture's own address, so the labels keep
  // what they were just given.
  toolkit::Randomizer::randomizeCollection(_labelsPictures);
  roundNo = 0;
  if (player && !nodes.empty())
    player->initAtNode(nodes.front());
  startRound();
}

void MazeGame::startRound() {
  // The labels and the button come on at once, without waiting for the word.
  platform::Runtime::current().tweens().delayedCall(
      kWordDelaySeconds, platform::Callback<void()>::bind(this, &MazeGame::playWord));
  setLabelsActive(true);
  if (soundButton)
    soundButton->activate();
}

void MazeGame::playWord() {
  // After the last round the counter stands past the last word, until the restart.
  if (roundNo < _labelsPictures.size())
    vellin::AudioManager::loadSound(_labelsPictures[roundNo]->audio());
}

void MazeGame::soundButtonClicked(platform::Event&) {
  playWord();
}

void MazeGame::labelClicked(platform::Event& event) {
  const auto found = std::find_if(labels.begin(), labels.end(), [&event](const auto& label) {
    return label.get() == event.currentTarget();
  });
  // roundCount is at most the size of _labelsPictures, so this check also keeps the lookup below
  // in range after the last round.
  if (found == labels.end() || roundNo >= roundCount())
    return;
  if ((*found)->picture() != _labelsPictures[roundNo]) {
    vellin::AudioManager::loadSound(kWrongSound, /*supressSounds=*/true, /*autoPlay=*/true,
                                    /*isGlobal=*/true);
    return;
  }
  setLabelsActive(false);
  if (soundButton)
    soundButton->deactivate();
  // Set before moveToNode, which can send COMPLETE within the call; playerArrived then reads this
  // index already.
  labelFoundIndex = static_cast<std::size_t>(found - labels.begin());
  // A node that the content does not name leaves the player where it stands.
  const int target = labelFoundIndex < _labelsNodes.size() ? _labelsNodes[labelFoundIndex] : -1;
  if (player) {
    player->moveToNode(target >= 0 && target < static_cast<int>(nodes.size())
                           ? nodes[static_cast<std::size_t>(target)]
                           : nullptr);
  }
}

void MazeGame::playerArrived(platform::Event&) {
  labels[labelFoundIndex]->playAnimation();
  platform::Runtime::current().tweens().delayedCall(
      kCelebrationSeconds, platform::Callback<void()>::bind(this, &MazeGame::endRound));
}

void MazeGame::endRound() {
  // Must come before setLabelsActive, which skips matched labels; the other way round the label
  // just found could be tapped again.
  labels[labelFoundIndex]->setIsMatched(true);
  setLabelsActive(true);
  if (soundButton)
    soundButton->activate();
  // Counts up before comparing: with four rounds, the fourth takes roundNo from 3 to 4 and ends
  // the game.
  if (++roundNo >= roundCount()) {
    finalizeGame();
  } else {
    startRound();
  }
}

void MazeGame::setLabelsActive(bool active) {
  for (const auto& label : labels) {
    if (!active) {
      label->deactivate();
    } else if (!label->isMatched()) {
      label->activate();
    }
  }
}

std::size_t MazeGame::roundCount() const {
  return std::min(labels.size(), _labelsPictures.size());
}

// The sound button's state stands for a round that waits for its label, as labelClicked turns it
// off and endRound on. Without a button a refresh does nothing.
void MazeGame::refresh() {
  // No step waits on a sound: a round waiting for its label hears its word again.
  if (!infoButton && wellDone->parent() != this && soundButton && soundButton->isActivated())
    playWord();
}

void MazeGame::reset() {
  Game::reset();
  // Cancels a pending endRound, which would otherwise count a round of the new game. It has to
  // precede startGame, which schedules the first word.
  platform::Runtime::current().tweens().killAll();
  if (player)
    player->reset();
  // Clears the matched flags before startGame, since startRound activates only unmatched labels.
  for (const auto& label : labels)
    label->reset();
  startGame();
}

void MazeGame::destroy() {
  // A pending endRound indexes labels, so it is cancelled before they are dropped.
  platform::Runtime::current().tweens().killAll();
  player.reset();
  nodes.clear();
  labels.clear();
  soundButton.reset();
  _labelsPictures.clear();
  _labelsNodes.clear();
  _customNodesProps.clear();
  Game::destroy();
}

}  // namespace tiravo
