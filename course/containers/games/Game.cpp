#include "course/containers/games/Game.h"

#include "platform/movie/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr const char* kCheer = "cheer.mp3";

// A part of every game, made by its class name so that it comes with its library art.
template <class Part>
std::shared_ptr<Part> libraryPart() {
  return std::dynamic_pointer_cast<Part>(
      platform::Runtime::current().classes().make(Part::staticClassInfo().fullName()));
}

}  // namespace

Game::Game() : wellDone(libraryPart<WellDone>()), infoButton(libraryPart<InfoButton>()) {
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
  if (!infoButton)
    return;
  infoButton->setX(0);
  infoButton->setY(0);
  addChild(infoButton);
  infoButton->activate();
  infoButton->addEventListener(platform::Event::COMPLETE,
                               platform::Listener::bind(this, &Game::hideInfo));
}

void Game::hideInfo(platform::Event&) {
  if (auto card = std::move(infoButton)) {
    removeChild(*card);
    card->destroy();
  }
  initGame();
}

void Game::initGame() {
  vellin::AudioManager::loadSound(backgroundMusic, /*supressSounds=*/false, /*autoPlay=*/true,
                                  /*isGlobal=*/true, /*belongsToPlayer=*/false, {},
                                  /*isBackground=*/true);
}

void Game::finalizeGame() {
  wellDone->setX(0);
  wellDone->setY(0);
  addChild(wellDone);
  vellin::AudioManager::loadSound(kCheer, /*supressSounds=*/true, /*autoPlay=*/true,
                                  /*isGlobal=*/true);
}

void Game::wellDoneClicked(platform::Event&) {
  removeChild(*wellDone);
  reset();
}

void Game::reset() {
  vellin::AudioManager::stopAll();
}

void Game::destroy() {
  vellin::AudioManager::stopAll(/*ignorePlayer=*/false, /*ignoreBackgroundMusic=*/false);
  wellDone->destroy();
  ControllerWithPH::destroy();
}

}  // namespace tiravo
