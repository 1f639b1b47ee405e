/*
 * Moves a letter-carrying fly along a sine path that is counted in frames, not read from a clock.
 * Taking the stage fixes the home position and the frame length, and both must be known before the
 * first swing step. Starting and stopping only attach and detach the frame listener, so the frame
 * counter and with it the phase survive a pause. Only a reset sets the counter back to zero.
 */
#include "course/containers/games/froglakegame/FlyWithLetter.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {

namespace {

// How far the fly swings to either side of its home, in points.
constexpr double kSwingDistance = 200;
// The swing's angular speed per millisecond: a period of about 7.85 s.
constexpr double kSwingSpeed = 0.0008;
// Past these points of its swing the insect turns to face the way it goes.
constexpr double kTurnPoint = 0.5;
constexpr double kHighlightScale = 1.5;
constexpr double kHighlightSeconds = 0.8;

}  // namespace

FlyWithLetter::FlyWithLetter() : fly(getFirstChildOfType<platform::Clip>()), animation(*this) {
  stop();
}

const platform::ClassInfo& FlyWithLetter::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.froglakegame.FlyWithLetter",
                                        &ComponentWithPH::staticClassInfo(),
                                        {"toolkit.display.behaviours.interfaces.IAnimatable"});
  return info;
}

void FlyWithLetter::initWithStage() {
  ComponentWithPH::initWithStage();
  animation.reset();
  // Each swing step is an offset from this value, not from the current x, so rounding can't build
  // up into drift.
  defaultX = x();
  frameMS = 1000.0 / stage()->frameRate();
}

void FlyWithLetter::animationInit() {
  animation.animateIn();
  startFloating();
}

void FlyWithLetter::animationTerminate() {
  animation.animateOut();
  stopFloating();
}

void FlyWithLetter::startFloating() {
  addEventListener(platform::Event::FRAME, swingListener());
  if (fly)
    fly->setVisible(true);
}

void FlyWithLetter::stopFloating() {
  // The listener is built anew here, so it must name the same object and method as the one that
  // was added.
  removeEventListener(platform::Event::FRAME, swingListener());
}

// The time is cut to whole milliseconds. At 24 frames a second, frame 47 gives 1958 ms and a sine
// of about 1, so the fly stands about 200 points left of home; the minus sign makes the first
// swing go left.
void FlyWithLetter::swing(platform::Event&) {
  ++counter;
  const double t = std::trunc(counter * frameMS);
  const double s = std::sin(t * kSwingSpeed);
  setX(defaultX - s * kSwingDistance);
  if (!fly)
    return;
  // Between the two turn points neither branch runs and the insect keeps its facing, so it doesn't
  // flip back and forth around the middle.
  if (s >= kTurnPoint)
    fly->setScaleX(-1);
  else if (s < -kTurnPoint)
    fly->setScaleX(1);
}

void FlyWithLetter::highlightLetter() {
  if (fly)
    fly->setVisible(false);
  platform::Runtime::current().tweens().to(
      weak_from_this(), kHighlightSeconds,
      {{"scaleX", kHighlightScale}, {"scaleY", kHighlightScale}},
      {.ease = platform::Easing::bounceOut()});
}

// Doesn't show an insect hidden by a highlight; startFloating does that.
void FlyWithLetter::reset() {
  animation.reset();
  setScaleX(1);
  setScaleY(1);
  counter = 0;
  setX(defaultX);
}

void FlyWithLetter::setLetter(const Letter& letter) {
  // Only the address is kept, so the letter must outlive its use here.
  _letter = &letter;
  gotoAndStop(letter.value);
  cacheAsBmpMatrix();
}

void FlyWithLetter::destroy() {
  stopFloating();
  animation.reset();
  fly.reset();
  ComponentWithPH::destroy();
}

platform::Listener FlyWithLetter::swingListener() {
  return platform::Listener::bind(this, &FlyWithLetter::swing);
}

}  // namespace tiravo
