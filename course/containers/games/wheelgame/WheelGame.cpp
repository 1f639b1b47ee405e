/*
 * Runs the rounds as a chain of calls: startRound() opens one, the wheel's UPDATED leads to
 * labelFound(), and a delayed finishRound() moves roundNo on and starts the next round or ends the
 * game. The game and its wheel share one picture list, in which roundNo is the index of the
 * current round. The labels keep the pictures dealt to them, so the game can shuffle the list
 * again for its rounds.
 */
#include "course/containers/games/wheelgame/WheelGame.h"

#include <nlohmann/json.hpp>

#include "course/display/components/animatingmc/AnimatingMCManager.h"
#include "course/library/Library.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/events/ComponentEvent.h"
#include "toolkit/utils/Randomizer.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

namespace {

constexpr const char* kInfoText = "Listen, look and tap on the correct picture.";
constexpr const char* kMusic = "musicPuzzleGame.mp3";
constexpr int kSoundButtonLook = 2;
constexpr double kNextRoundSeconds = 2;

}  // namespace

WheelGame::WheelGame() {
  backgroundMusic = kMusic;
}

const platform::ClassInfo& WheelGame::staticClassInfo() {
  static const platform::ClassInfo info(Library::WHEEL_GAME, &Game::staticClassInfo());
  return info;
}

const vellin::PropertyTable& WheelGame::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &Game::staticPropertyTable(),
      {{"wheelPictures",
        [](platform::DisplayObject& game, const nlohmann::json& prop) {
          WheelPictures pictures;
          for (const auto& picture : prop)
            pictures.push_back(&WheelPicture::fromJson(picture));
          // An entry that names no picture throws in the loop above, before the game's list is
          // touched.
          dynamic_cast<WheelGame&>(game).setWheelPictures(std::move(pictures));
        },
        vellin::PropertyTable::kUnchecked}});
  return table;
}

// Fills the existing vector instead of replacing it, so a wheel that already shares it deals from
// the new pictures next time.
void WheelGame::setWheelPictures(WheelPictures pictures) {
  *_wheelPictures = std::move(pictures);
}

void WheelGame::initWithComponents() {
  Game::initWithComponents();
  dog = getFirstChildOfType<DogJuggler>();
  iguana = getFirstChildOfType<Iguana>();
  wheel = getFirstChildOfType<Wheel>();
  soundButton = getFirstChildOfType<SoundButton>();
  if (!dog || !iguana || !wheel || !soundButton || _wheelPictures->empty()) {
    log("a wheel game needs a wheel, an iguana, a dog, a sound button and its pictures");
    return;
  }
  wheel->setLabelsPictures(_wheelPictures);
  wheel->addEventListener(toolkit::ComponentEvent::UPDATED,
                          platform::Listener::bind(this, &WheelGame::labelFound));
  soundButton->setFrame(kSoundButtonLook);
  soundButton->addEventListener(toolkit::ButtonEvent::CLICKED,
                                platform::Listener::bind(this, &WheelGame::soundButtonClicked));
  platform::Clip::stopAll(*dog);
  AnimatingMCManager::setAllowSimultaneousAnimations(true);
  labelInfo(kInfoText);
  showInfo();
}

void WheelGame::initGame() {
  Game::initGame();
  // The labels were dealt from the former order and point to the pictures themselves, not to
  // places in the list, so they keep what they show.
  toolkit::Randomizer::randomizeCollection(*_wheelPictures);
  roundNo = 0;
  startRound();
}

void WheelGame::startRound() {
  const WheelPicture& picture = *_wheelPictures->at(roundNo);
  iguana->dropLetter(picture.firstLetter());
  // Set before the wheel is switched on, so that the first tap is judged against this round's
  // picture.
  wheel->setCurrentCorrectPicture(&picture);
  playSound();
  enableInteraction();
  dog->playAnimation(/*loop=*/true);
}

void WheelGame::labelFound(platform::Event&) {
  // Taps end here, so a second one cannot queue another finishRound() and skip a round.
  disableInteraction();
  platform::Clip::stopAll(*dog);
  iguana->letterJump();
  platform::Runtime::current().tweens().delayedCall(
      kNextRoundSeconds, platform::Callback<void()>::bind(this, &WheelGame::finishRound));
}

void WheelGame::finishRound() {
  // With eight pictures roundNo runs from 0 to 7, and the eighth find makes it 8. playSound() must
  // not run then, as at() would throw; the sound button, switched off since the find, keeps
  // refresh() from calling it.
  ++roundNo;
  if (roundNo >= _wheelPictures->size())
    finalizeGame();
  else
    startRound();
}

void WheelGame::soundButtonClicked(platform::Event&) {
  playSound();
}

void WheelGame::playSound() {
  vellin::AudioManager::loadSound(_wheelPictures->at(roundNo)->audio(), /*supressSounds=*/true,
                                  /*autoPlay=*/true, /*isGlobal=*/false);
}

void WheelGame::enableInteraction() {
  soundButton->activate();
  wheel->activate();
}

void WheelGame::disableInteraction() {
  soundButton->deactivate();
  wheel->deactivate();
}

void WheelGame::refresh() {
  // No step waits on a sound: a round waiting for its picture hears its word again.
  if (inPlay() && soundButton && soundButton->isActivated())
    playSound();
}

void WheelGame::reset() {
  Game::reset();
  platform::Runtime::current().tweens().killAll();
  // The wheel's reset also switches it off, so it has to come before initGame(), whose
  // startRound() switches it on.
  wheel->reset();
  iguana->reset();
  initGame();
}

void WheelGame::destroy() {
  // A pending finishRound() would use the parts let go below, so it is stopped first.
  platform::Runtime::current().tweens().killAll();
  dog.reset();
  iguana.reset();
  wheel.reset();
  soundButton.reset();
  AnimatingMCManager::setAllowSimultaneousAnimations(false);
  Game::destroy();
}

}  // namespace tiravo
