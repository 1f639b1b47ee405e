/*
 * Toggles the piece's selection on a tap and reports the new state in an UPDATED event, while the
 * game drives its sound, position and stars from outside. The game also sets isMatched, which ends
 * the toggling until reset.
 */
#include "course/containers/games/puzzlematch/PuzzlePiece.h"

#include <nlohmann/json.hpp>

#include "platform/movie/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/events/ComponentEvent.h"
#include "toolkit/utils/VisualUtil.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

const platform::ClassInfo& PuzzlePiece::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.puzzlematch.PuzzlePiece",
                                        &vellin::ButtonWithContent::staticClassInfo());
  return info;
}

void PuzzlePiece::initWithStage() {
  ButtonWithContent::initWithStage();
  _position = {x(), y()};
}

void PuzzlePiece::initWithComponents() {
  // Made by class name, so that the stars come with their library art.
  successAnim = platform::Runtime::current().classes().makeByOwnName<GamesAnimation>();
  addChild(successAnim);
}

void PuzzlePiece::mouseClick(platform::Event& event) {
  ButtonWithContent::mouseClick(event);
  // The base class has handled the click by now, so a matched piece still reports its taps, which
  // PuzzlePiecesStack relies on.
  if (isMatched)
    return;
  if (isSelected)
    deselect();
  else
    select();
  // Built after the toggle, so the record carries the new state.
  toolkit::ComponentEvent updated(toolkit::ComponentEvent::UPDATED,
                                  nlohmann::json{{"selected", isSelected}});
  dispatchEvent(updated);
}

void PuzzlePiece::select() {
  if (isSelected)
    return;
  isSelected = true;
  setFilters({toolkit::VisualUtil::GREEN_GF});
}

void PuzzlePiece::deselect() {
  if (!isSelected)
    return;
  isSelected = false;
  setFilters({});
}

void PuzzlePiece::playSound() {
  vellin::AudioManager::loadSound(_sound);
}

void PuzzlePiece::handleStars(bool on) {
  // No stars exist until initWithComponents has run, so an earlier call does nothing.
  if (!successAnim)
    return;
  if (on)
    successAnim->startAnimation();
  else
    successAnim->stopAnimation();
}

// Tweens that move x and y do not update _position; it keeps the last point given here.
void PuzzlePiece::setPosition(platform::Point position) {
  _position = position;
  setX(position.x);
  setY(position.y);
}

void PuzzlePiece::setSound(const std::string& sound) {
  _sound = sound;
}

void PuzzlePiece::reset() {
  deselect();
  isMatched = false;
  handleStars(false);
}

}  // namespace tiravo
