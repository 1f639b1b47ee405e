/*
 * Runs the yes-or-no question from the clicks of two buttons. Both share one handler, which tells
 * them apart by the event's target. Yes quits through the main application; no asks ScreensManager
 * to remove the screen, waits for the animation's COMPLETE and then dispatches DEACTIVATE.
 */
#include "vellin/display/screens/QuitScreen.h"

#include <cassert>

#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/interfaces/IMainApplication.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/ScreensManager.h"

namespace vellin {

namespace {

// IButton is cast across to the dispatcher side of the same object; a button that is no
// EventDispatcher makes the reference cast throw std::bad_cast.
platform::EventDispatcher& dispatcherOf(toolkit::IButton& button) {
  return dynamic_cast<platform::EventDispatcher&>(button);
}

}  // namespace

QuitScreen::QuitScreen()
    : yesButton(getFirstChildOfType<toolkit::IButton>()),
      noButton(getLastChildOfType<toolkit::IButton>()) {
  // With a single button both searches return the same object, so the comparison catches a missing
  // second button as well.
  assert(yesButton && yesButton != noButton &&
         "a quit screen's symbol holds a yes and a no button");
}

const platform::ClassInfo& QuitScreen::staticClassInfo() {
  static const platform::ClassInfo info("vellin.display.screens.QuitScreen",
                                        &Screen::staticClassInfo(), {}, /*isAbstract=*/true);
  return info;
}

void QuitScreen::initWithStage() {
  activate();
  animationInit();
}

void QuitScreen::activate() {
  CoreMC::activate();
  listenToButtons(platform::Listening::On);
}

void QuitScreen::deactivate() {
  CoreMC::deactivate();
  listenToButtons(platform::Listening::Off);
}

void QuitScreen::listenToButtons(platform::Listening listen) {
  // The listener is built anew on each call, so removal relies on a binding of the same object and
  // method matching the one added earlier.
  const auto listener = platform::Listener::bind(this, &QuitScreen::buttonClicked);
  for (const auto& button : {yesButton, noButton}) {
    if (listen == platform::Listening::On) {
      dispatcherOf(*button).addEventListener(toolkit::ButtonEvent::CLICKED, listener);
    } else {
      dispatcherOf(*button).removeEventListener(toolkit::ButtonEvent::CLICKED, listener);
    }
  }
}

void QuitScreen::buttonClicked(platform::Event& event) {
  // The handler is attached to just these two buttons, so a target other than yes is taken as no.
  if (event.target() == &dispatcherOf(*yesButton)) {
    auto main = AppPropsManager::getProp(CommonProps::MAIN).as<IMainApplication>();
    assert(main && "the quit screen opens only while the application runs");
    main->quit();
    return;
  }
  ScreensManager::removeScreen();
  // Listening starts only after a no, so a COMPLETE sent before the click cannot report the screen
  // as deactivated.
  animation->addEventListener(platform::Event::COMPLETE,
                              platform::Listener::bind(this, &QuitScreen::animationComplete));
}

void QuitScreen::animationComplete(platform::Event&) {
  // The manager drops and destroys the screen on this event; it stays alive to the end here.
  auto keepAlive = shared_from_this();
  platform::Event deactivated(platform::Event::DEACTIVATE);
  dispatchEvent(deactivated);
}

}  // namespace vellin
