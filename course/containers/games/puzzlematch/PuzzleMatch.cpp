/*
 * Runs the matching puzzle as a chain of callbacks. A piece's UPDATED event sets
 * currentSelectedPiece, a tap on the base checks its place, and a right piece passes through
 * sayMatch, letterSaid, wordSaid and matchEnded. currentSelectedPiece stays set along that chain
 * and the three later steps test it, so clearing it makes them do nothing. An index in `pieces` is
 * also an index in piecesSounds, so `pieces` must keep its order.
 */
#include "course/containers/games/puzzlematch/PuzzleMatch.h"

#include <algorithm>
#include <any>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/events/ComponentEvent.h"
#include "toolkit/utils/Randomizer.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr const char* kInfoText = "Look and read. Then match the pictures to the letter!";
constexpr const char* kMusic = "musicPuzzleGame.mp3";
constexpr const char* kWrongSound = "puzzleMatchWrong.mp3";
constexpr double kGlideSeconds = 0.6;
constexpr double kStarsSeconds = 2;

// Plays a sound of the game's own movie (every other sound but the music stops) and calls
// `then` when it has ended by itself. A sound the content did not name is passed over, so the
// match goes on at once rather than wait for a sound that never comes.
void say(const std::string& sound, vellin::AudioManager::Completion then) {
  if (sound.empty()) {
    // Runs inside this call: with neither the letter nor the word named, sayMatch goes right
    // through to wordSaid before it returns.
    then();
    return;
  }
  vellin::AudioManager::loadSound(sound, /*supressSounds=*/true, /*autoPlay=*/true,
                                  /*isGlobal=*/false, /*belongsToPlayer=*/false, std::move(then));
}

}  // namespace

PuzzleMatch::PuzzleMatch() {
  backgroundMusic = kMusic;
}

const platform::ClassInfo& PuzzleMatch::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.puzzlematch.PuzzleMatch",
                                        &Game::staticClassInfo());
  return info;
}

// The sounds are handed to the pieces and the letter once, in initWithComponents, so these fields
// must be filled before that runs.
const vellin::PropertyTable& PuzzleMatch::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {vellin::PropertyTable::field("correctPieces", &PuzzleMatch::correctPieces),
       vellin::PropertyTable::field("piecesSounds", &PuzzleMatch::piecesSounds),
       vellin::PropertyTable::field("letterSound", &PuzzleMatch::letterSound)});
  return table;
}

void PuzzleMatch::initWithComponents() {
  Game::initWithComponents();
  collectChildrenToVector(pieces);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    pieces[i]->addEventListener(toolkit::ComponentEvent::UPDATED, pieceListener());
    // A list shorter than the pieces leaves the rest with an empty name, and entries beyond the
    // last piece are ignored.
    pieces[i]->setSound(i < piecesSounds.size() ? piecesSounds[i] : std::string());
    // Recorded before the shuffle, so these are the authored places, and reset can shuffle among
    // them again.
    piecesPositions.push_back({pieces[i]->x(), pieces[i]->y()});
  }
  shufflePieces();
  base = getFirstChildOfType<PuzzlePiecesBase>();
  if (base) {
    base->addEventListener(toolkit::ButtonEvent::CLICKED,
                           platform::Listener::bind(this, &PuzzleMatch::baseClicked));
  }
  stack = getFirstChildOfType<PuzzlePiecesStack>();
  letter = getFirstChildOfType<PuzzleLetter>();
  if (letter)
    letter->setSound(letterSound);
  labelInfo(kInfoText);
  showInfo();
}

void PuzzleMatch::shufflePieces() {
  // One piece has no other place to go.
  if (pieces.size() < 2)
    return;
  const auto order = toolkit::Randomizer::getRandomOrder(static_cast<int>(pieces.size()));
  // With three pieces, an order of {2, 0, 1} sends piece 0 to place 2, piece 1 to place 0 and
  // piece 2 to place 1. Reading the saved points keeps one move from disturbing the next.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    pieces[i]->setPosition(piecesPositions[static_cast<std::size_t>(order[i])]);
}

void PuzzleMatch::pieceUpdated(platform::Event& event) {
  // The cast throws unless the data is an nlohmann::json, and at() throws without "selected", so a
  // sender of UPDATED must supply both, as PuzzlePiece::mouseClick does.
  const auto& data =
      std::any_cast<const nlohmann::json&>(static_cast<toolkit::ComponentEvent&>(event).data);
  if (!data.at("selected").get<bool>()) {
    currentSelectedPiece.reset();
    return;
  }
  const int place = placeOf(dynamic_cast<PuzzlePiece*>(event.currentTarget()));
  if (place < 0)
    return;
  // One piece is selected at a time. PuzzlePiece::deselect sends no event, so this does not call
  // the handler again and clear the new choice.
  if (currentSelectedPiece && currentSelectedPiece != pieces[static_cast<std::size_t>(place)])
    currentSelectedPiece->deselect();
  currentSelectedPiece = pieces[static_cast<std::size_t>(place)];
  currentSelectedPiece->playSound();
}

void PuzzleMatch::baseClicked(platform::Event&) {
  if (!currentSelectedPiece)
    return;
  const int place = placeOf(currentSelectedPiece.get());
  currentSelectedPiece->deselect();
  // placeOf counts from 0 and correctPieces from 1: {1, 3} accepts the pieces at indexes 0 and 2.
  if (std::find(correctPieces.begin(), correctPieces.end(), place + 1) == correctPieces.end()) {
    vellin::AudioManager::loadSound(kWrongSound, /*supressSounds=*/true, /*autoPlay=*/true,
                                    /*isGlobal=*/true);
    // The wrong piece has not moved and keeps its listener, so it can be picked again.
    currentSelectedPiece.reset();
    return;
  }
  // Adding the piece again brings it in front of its siblings, so it is drawn over the base as it
  // glides.
  addChild(currentSelectedPiece);
  setPartsActive(false);
  // From here a tap on the piece no longer toggles its selection or sends UPDATED.
  currentSelectedPiece->isMatched = true;
  if (base) {
    // The glide runs beside the speech; nothing waits for it to end.
    platform::Runtime::current().tweens().to(currentSelectedPiece, kGlideSeconds,
                                             {{"x", base->x()}, {"y", base->y()}});
  }
  sayMatch();
}

void PuzzleMatch::sayMatch() {
  // Set before say, because with unnamed sounds wordSaid clears it within that call; set
  // afterwards, it would stay true.
  sayingMatch_ = true;
  say(letterSound, vellin::AudioManager::Completion::bind(this, &PuzzleMatch::letterSaid));
}

void PuzzleMatch::refresh() {
  // Only a match being said waits on a sound: it is said again, so that it ends.
  if (!infoButton && wellDone->parent() != this && sayingMatch_ && currentSelectedPiece)
    sayMatch();
}

void PuzzleMatch::letterSaid() {
  if (!currentSelectedPiece)
    return;
  const auto place = static_cast<std::size_t>(placeOf(currentSelectedPiece.get()));
  say(place < piecesSounds.size() ? piecesSounds[place] : std::string(),
      vellin::AudioManager::Completion::bind(this, &PuzzleMatch::wordSaid));
}

void PuzzleMatch::wordSaid() {
  // Cleared as soon as the word is over, so a refresh during the stars does not say the match
  // again.
  sayingMatch_ = false;
  if (!currentSelectedPiece)
    return;
  currentSelectedPiece->handleStars(true);
  // The delay belongs to the tweens, so killAll in reset or destroy also drops the pending
  // matchEnded.
  platform::Runtime::current().tweens().delayedCall(
      kStarsSeconds, platform::Callback<void()>::bind(this, &PuzzleMatch::matchEnded));
}

void PuzzleMatch::matchEnded() {
  // A second tap on the base during a match runs the match again; only the first to end
  // stacks the piece.
  if (!currentSelectedPiece)
    return;
  if (stack)
    stack->addPiece(currentSelectedPiece);
  // The stack now listens for this piece's clicks, and the game stops following its selection
  // until reset.
  currentSelectedPiece->removeEventListener(toolkit::ComponentEvent::UPDATED, pieceListener());
  currentSelectedPiece.reset();
  setPartsActive(true);
  // With correctPieces {2, 4} the second stacked piece ends the game. Only the counts are
  // compared, so each place must be listed once.
  if (stack && stack->numPieces() >= static_cast<int>(correctPieces.size()))
    finalizeGame();
}

// The base is left out, so it can still be tapped while a match runs.
void PuzzleMatch::setPartsActive(bool active) {
  for (const auto& piece : pieces) {
    if (active)
      piece->activate();
    else
      piece->deactivate();
  }
  if (!letter)
    return;
  if (active)
    letter->activate();
  else
    letter->deactivate();
}

// Compares addresses. A null piece gives -1, since `pieces` holds no null.
int PuzzleMatch::placeOf(const PuzzlePiece* piece) const {
  const auto found = std::find_if(pieces.begin(), pieces.end(),
                                  [piece](const auto& each) { return each.get() == piece; });
  return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

void PuzzleMatch::reset() {
  Game::reset();
  // Must come before the shuffle, or a glide still running would carry its piece away from its new
  // place.
  platform::Runtime::current().tweens().killAll();
  shufflePieces();
  for (const auto& piece : pieces) {
    // matchEnded took this listener off each stacked piece, so it is put back for the next game.
    piece->addEventListener(toolkit::ComponentEvent::UPDATED, pieceListener());
    piece->reset();
  }
  currentSelectedPiece.reset();
  sayingMatch_ = false;
  if (stack)
    stack->reset();
}

void PuzzleMatch::destroy() {
  vellin::AudioManager::stopAll(/*ignorePlayer=*/false, /*ignoreBackgroundMusic=*/false);
  platform::Runtime::current().tweens().killAll();
  pieces.clear();
  base.reset();
  letter.reset();
  stack.reset();
  currentSelectedPiece.reset();
  piecesPositions.clear();
  correctPieces.clear();
  piecesSounds.clear();
  Game::destroy();
}

// Adding and removing both use this, so they name the same object and method.
platform::Listener PuzzleMatch::pieceListener() {
  return platform::Listener::bind(this, &PuzzleMatch::pieceUpdated);
}

}  // namespace tiravo
