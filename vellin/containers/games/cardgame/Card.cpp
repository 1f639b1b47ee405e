/*
 * Runs a card's turn as a chain of short timed steps: a click leads to open or close, each of
 * which makes the card inert and starts a tween, and turnTowards schedules the member that carries
 * on. The open state changes and the event goes out only in the last step. Nothing here activates
 * the card again afterwards; CardGame does that when it hears the report.
 */
#include "vellin/containers/games/cardgame/Card.h"

#include "platform/runtime/Runtime.h"

namespace vellin {

namespace {

// The second half of a turn starts this long after the first, and the card reports this long
// after the second half started.
constexpr double kNextStepSeconds = 0.1;

constexpr const char* kTurnAngle = "rotationY";

}  // namespace

const platform::ClassInfo& Card::staticClassInfo() {
  static const platform::ClassInfo info("vellin.containers.games.cardgame.Card",
                                        &SimpleButton::staticClassInfo(), {},
                                        /*isAbstract=*/true);
  return info;
}

void Card::activate() {
  if (isMatched)
    return;
  SimpleButton::activate();
}

void Card::mouseClick(platform::Event& event) {
  // The base goes first because it sends the click event on which CardGame locks every card; only
  // then does this card begin to turn.
  SimpleButton::mouseClick(event);
  if (_isOpen)
    close();
  else
    open();
}

void Card::open() {
  if (_isOpen)
    return;
  deactivate();
  turnTowards(90, &Card::halfOpen);
}

void Card::halfOpen() {
  turnTowards(180, &Card::fullyOpen);
}

void Card::fullyOpen() {
  _isOpen = true;
  platform::Event opened(platform::Event::OPEN);
  dispatchEvent(opened);
}

void Card::close() {
  if (!_isOpen)
    return;
  deactivate();
  turnTowards(90, &Card::halfClosed);
}

void Card::halfClosed() {
  turnTowards(0, &Card::fullyClosed);
}

void Card::fullyClosed() {
  _isOpen = false;
  platform::Event closed(platform::Event::CLOSE);
  dispatchEvent(closed);
}

void Card::indicateWrong() {
  isMatched = false;
}

void Card::indicateCorrect() {
  isMatched = true;
}

void Card::setId(std::int32_t value) {
  _id = value;
}

void Card::reset() {
  _isOpen = false;
  isMatched = false;
  setRotationY(0);
  platform::Runtime::current().tweens().killAll();
}

void Card::destroy() {
  SimpleButton::destroy();
  platform::Runtime::current().tweens().killAll();
}

void Card::turnTowards(double degrees, void (Card::*next)()) {
  auto& tweens = platform::Runtime::current().tweens();
  tweens.to(weak_from_this(), MID_TURN_DUR, {{kTurnAngle, degrees}});
  // The next step comes 0.1 s into a 0.5 s tween, so the tween to 180 starts while the one to 90
  // still has 0.4 s to go.
  tweens.delayedCall(kNextStepSeconds, platform::Callback<void()>::bind(this, next));
}

}  // namespace vellin
