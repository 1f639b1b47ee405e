/*
 * Makes, shows and removes the screens that frame a game, and starts its music. The functions keep
 * no state: the game holds the card and the well-done screen and passes them in. A card goes
 * through makeInfoButton, showInfo and then removeInfo.
 */
#include "course/containers/games/misc/GameScreens.h"

#include "platform/events/Event.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo::GameScreens {

namespace {

constexpr const char* kCheer = "cheer.mp3";

void putOnTop(toolkit::CoreMC& game, const std::shared_ptr<platform::DisplayObject>& screen) {
  screen->setX(0);
  screen->setY(0);
  game.addChild(screen);
}

}  // namespace

std::shared_ptr<InfoButton> makeInfoButton() {
  return platform::Runtime::current().classes().makeByOwnName<InfoButton>();
}

std::shared_ptr<WellDone> makeWellDone() {
  return platform::Runtime::current().classes().makeByOwnName<WellDone>();
}

void showInfo(toolkit::CoreMC& game, const std::shared_ptr<InfoButton>& card,
              platform::Listener hidden) {
  // Without a card nothing is shown and `hidden` is not called, so a caller must not count on it
  // to start the game.
  if (!card)
    return;
  putOnTop(game, card);
  card->activate();
  card->addEventListener(platform::Event::COMPLETE, std::move(hidden));
}

void removeInfo(toolkit::CoreMC& game, std::shared_ptr<InfoButton>& card) {
  // The game's pointer is emptied first, so a repeated call does nothing, while `taken` keeps the
  // card alive until destroy() has returned.
  if (auto taken = std::move(card)) {
    game.removeChild(*taken);
    taken->destroy();
  }
}

// Unlike showInfo, this has no null check: the screen must exist.
void showWellDone(toolkit::CoreMC& game, const std::shared_ptr<WellDone>& screen) {
  putOnTop(game, screen);
  vellin::AudioManager::loadSound(kCheer, /*supressSounds=*/true, /*autoPlay=*/true,
                                  /*isGlobal=*/true);
}

void startMusic(const std::string& music) {
  vellin::AudioManager::loadSound(music, /*supressSounds=*/false, /*autoPlay=*/true,
                                  /*isGlobal=*/true, /*belongsToPlayer=*/false, {},
                                  /*isBackground=*/true);
}

}  // namespace tiravo::GameScreens
