/*
 * Moves one balloon through a round: it rises in, bobs, and then sinks, bursts or flies away.
 * Bobbing is a per-frame listener that writes y from defaultY, so the sink, the fly-away and the
 * burst remove it first. setLetter() has to come before burst(), because it finds the drawing that
 * bursts, and reset() undoes whatever the round did.
 */
#include "course/containers/games/balloonsgame/LetterBalloon.h"

#include "course/containers/games/misc/LettersGameSteps.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Easing.h"

namespace tiravo {

namespace {

constexpr int kFloatRange = 80;
constexpr double kRiseSeconds = 1;
constexpr double kRiseDistance = 200;
constexpr double kSinkDistance = 100;
constexpr double kSinkSeconds = 0.6;

}  // namespace

// Drawn once per balloon and kept for all its rounds.
LetterBalloon::LetterBalloon() : floatFactor(LettersGameSteps::drawFloatFactor(kFloatRange)) {
  stop();
}

const platform::ClassInfo& LetterBalloon::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.balloonsgame.LetterBalloon",
                                        &SimpleButton::staticClassInfo(),
                                        {"toolkit.display.behaviours.interfaces.IAnimatable"});
  return info;
}

void LetterBalloon::initWithStage() {
  SimpleButton::initWithStage();
  // Read before any movement, while y is still the home height.
  defaultY = y();
  animation = std::make_unique<toolkit::AnimationRise>(*this, kRiseSeconds, kRiseDistance,
                                                       platform::Easing::quadIn());
}

void LetterBalloon::animationInit() {
  if (animation)
    animation->animateIn();
  // Bobbing starts together with the rise, not after it.
  initFloating();
}

void LetterBalloon::animationTerminate() {
  // A bob step on the next frame would otherwise write y over the fly-away.
  stopFloating();
  if (animation)
    animation->animateOut();
}

void LetterBalloon::burst() {
  stopFloating();
  if (balloon)
    balloon->burst();
}

void LetterBalloon::setLetter(const Letter& letter) {
  _letter = &letter;
  gotoAndStop(letter.value);
  // Looked up after the frame change, since each letter's frame carries its own drawing.
  balloon = getFirstChildOfType<Balloon>();
}

void LetterBalloon::loseHeight() {
  // Further wrong taps in the same round do nothing here, so defaultY moves only once.
  if (heightLost)
    return;
  heightLost = true;
  stopFloating();
  // A home height of 300 becomes 400; the tween ends there and the bobbing then resumes about 400.
  defaultY += kSinkDistance;
  platform::Runtime::current().tweens().to(
      weak_from_this(), kSinkSeconds, {{"y", defaultY}},
      {.ease = platform::Easing::quadOut(),
       .onComplete = platform::Callback<void()>::bind(this, &LetterBalloon::initFloating)});
}

void LetterBalloon::reset() {
  stopFloating();
  // This drops a sink still under way, whose end would start the bobbing again on a balloon
  // already reset.
  platform::Runtime::current().tweens().killTweensOf(this);
  if (animation)
    animation->reset();
  if (balloon)
    balloon->reset();
  // Only a sunk balloon is lifted back, 400 to 300; without the test, others would climb 100
  // points each round.
  if (heightLost) {
    defaultY -= kSinkDistance;
    heightLost = false;
  }
}

void LetterBalloon::destroy() {
  platform::Runtime::current().tweens().killAll();
  animation.reset();
  balloon.reset();
  SimpleButton::destroy();
}

void LetterBalloon::initFloating() {
  addEventListener(platform::Event::FRAME,
                   platform::Listener::bind(this, &LetterBalloon::floatStep));
}

void LetterBalloon::stopFloating() {
  // Names the same object and method as initFloating(), so that the removal finds that listener.
  removeEventListener(platform::Event::FRAME,
                      platform::Listener::bind(this, &LetterBalloon::floatStep));
}

void LetterBalloon::floatStep(platform::Event&) {
  // Worked out from defaultY on each frame rather than added to the current y, so the bob does not
  // drift.
  setY(LettersGameSteps::floatingY(defaultY, floatFactor));
}

}  // namespace tiravo
