/*
 * Drives the screens around the rounds and holds the handlers that move a game from one to the
 * next. Tapping the card away leads through hideInfo to initGame, finalizeGame puts up the
 * well-done screen, and tapping that leads through wellDoneClicked to reset. initGame and reset
 * are virtual, so these steps run the deriving game's versions.
 */
#include "course/containers/games/Game.h"

#include "course/containers/games/misc/GameScreens.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

Game::Game() : wellDone(GameScreens::makeWellDone()), infoButton(GameScreens::makeInfoButton()) {
  wellDone->addEventListener(toolkit::ButtonEvent::CLICKED,
                             platform::Listener::bind(this, &Game::wellDoneClicked));
}

const platform::ClassInfo& Game::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.Game",
                                        &ControllerWithPH::staticClassInfo(), {},
                                        /*isAbstract=*/true);
  return info;
}

const vellin::PropertyTable& Game::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &ControllerWithPH::staticPropertyTable(),
      {vellin::PropertyTable::setter("customInfoText", &Game::setCustomInfoText)});
  return table;
}

void Game::setCustomInfoText(const std::string& text) {
  _customInfoText = text;
}

void Game::labelInfo(const std::string& defaultText) {
  if (infoButton)
    infoButton->setLabel(_customInfoText.empty() ? defaultText : _customInfoText);
}

void Game::showInfo() {
  GameScreens::showInfo(*this, infoButton, platform::Listener::bind(this, &Game::hideInfo));
}

void Game::hideInfo(platform::Event&) {
  GameScreens::removeInfo(*this, infoButton);
  initGame();
}

void Game::initGame() {
  GameScreens::startMusic(backgroundMusic);
}

void Game::finalizeGame() {
  GameScreens::showWellDone(*this, wellDone);
}

void Game::wellDoneClicked(platform::Event&) {
  // Removed before reset, so that inPlay no longer counts the screen as up when the deriving game
  // starts over.
  removeChild(*wellDone);
  reset();
}

void Game::reset() {
  vellin::AudioManager::stopAll();
}

void Game::destroy() {
  vellin::AudioManager::stopAll(/*ignorePlayer=*/false, /*ignoreBackgroundMusic=*/false);
  // The screen is a child only while it is shown, so it is destroyed here by itself rather than
  // left to the base's emptying.
  wellDone->destroy();
  ControllerWithPH::destroy();
}

}  // namespace tiravo
