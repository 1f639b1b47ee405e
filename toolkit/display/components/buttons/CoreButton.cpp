/*
 * Turns pointer presses and releases into button states and ButtonEvents. The press and release
 * listeners take turns: mousePressed() swaps one for the other and mouseReleased() swaps them
 * back. setState() shows the state's frame and switches the button on or off to match.
 */
#include "toolkit/display/components/buttons/CoreButton.h"

#include "platform/display/PointerEvent.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace toolkit {

using platform::Listener;
using platform::PointerEvent;

CoreButton::CoreButton() {
  setChildrenInputEnabled(false);
}

const platform::ClassInfo& CoreButton::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.components.buttons.CoreButton",
                                        &CoreMC::staticClassInfo(), {"toolkit.interfaces.IButton"},
                                        /*isAbstract=*/true);
  return info;
}

void CoreButton::initWithStage() {
  CoreMC::initWithStage();
  setState(ButtonState::UP);
}

void CoreButton::listenForPress(platform::Listening listen) {
  const auto listener = Listener::bind(this, &CoreButton::mousePressed);
  if (listen == platform::Listening::On) {
    addEventListener(PointerEvent::PRESS, listener);
  } else {
    removeEventListener(PointerEvent::PRESS, listener);
  }
}

void CoreButton::listenForReleases(platform::Listening listen) {
  const auto listener = Listener::bind(this, &CoreButton::mouseReleased);
  // A release outside counts as well; otherwise a press dragged off the button would leave it
  // waiting with no press listener.
  for (const char* type : {PointerEvent::RELEASE, PointerEvent::RELEASE_OUTSIDE}) {
    if (listen == platform::Listening::On) {
      addEventListener(type, listener);
    } else {
      removeEventListener(type, listener);
    }
  }
}

void CoreButton::activate() {
  // Keeps the listeners as they are when mousePressed() sets a state on an active button; going on
  // would undo its swap.
  if (_isActivated)
    return;
  listenForReleases(platform::Listening::Off);
  listenForPress(platform::Listening::On);
  CoreMC::activate();
  setHandCursor(true);
}

void CoreButton::deactivate() {
  if (!_isActivated)
    return;
  listenForPress(platform::Listening::Off);
  listenForReleases(platform::Listening::Off);
  CoreMC::deactivate();
  setHandCursor(false);
}

void CoreButton::mousePressed(platform::Event&) {
  listenForPress(platform::Listening::Off);
  listenForReleases(platform::Listening::On);
  // A toggle changes on the press, UP to DOWN and next time back; its release only reports.
  if (_isToggle && _state == &ButtonState::DOWN) {
    setState(ButtonState::UP);
  } else {
    setState(ButtonState::DOWN);
  }
}

void CoreButton::mouseReleased(platform::Event&) {
  listenForPress(platform::Listening::On);
  listenForReleases(platform::Listening::Off);
  if (_isToggle) {
    ButtonEvent pressed(ButtonEvent::PRESSED);
    dispatchEvent(pressed);
  } else {
    // Done before the event, so that a listener which sets DISABLED has the last word.
    setState(ButtonState::UP);
    ButtonEvent clicked(ButtonEvent::CLICKED);
    dispatchEvent(clicked);
  }
}

void CoreButton::setState(const ButtonState& state) {
  // States are compared by address, so pass the ButtonState constants themselves; a copy of
  // DISABLED would activate the button.
  if (_state == &state)
    return;
  _state = &state;
  gotoAndStop(state.value);
  if (&state == &ButtonState::DISABLED) {
    deactivate();
  } else {
    activate();
  }
}

}  // namespace toolkit
