/*
 * Moves a letter with two tweens, a rise and a bouncing fall, both measured from the stored home
 * height. bounce starts directly with the fall, while jump rises first and chains into the same
 * drop, so both end in landed and the callback that bounce kept.
 */
#include "course/containers/games/wheelgame/BouncingLetter.h"

#include <memory>

#include "platform/display/Filters.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Easing.h"

namespace tiravo {

namespace {

constexpr double kJumpSeconds = 0.4;
constexpr double kDropSeconds = 1.5;

}  // namespace

BouncingLetter::BouncingLetter() : defaultY(y()) {
  stop();
  setVisible(false);
  setFilters({std::make_shared<const platform::GlowFilter>(0xFFFFFF, 1, 16, 16)});
}

const platform::ClassInfo& BouncingLetter::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.wheelgame.BouncingLetter",
                                        &toolkit::CoreMC::staticClassInfo());
  return info;
}

void BouncingLetter::bounce(platform::Callback<void()> callback, double height) {
  // With home at 300 and a height of 200, the letter starts at 100 and falls to 300.
  setY(defaultY - height);
  _callback = std::move(callback);
  drop();
}

void BouncingLetter::jump(double height) {
  platform::Runtime::current().tweens().to(
      weak_from_this(), kJumpSeconds, {{"y", defaultY - height}, {"alpha", 1}},
      {.onComplete = platform::Callback<void()>::bind(this, &BouncingLetter::drop)});
}

void BouncingLetter::drop() {
  platform::Runtime::current().tweens().to(
      weak_from_this(), kDropSeconds, {{"y", defaultY}, {"alpha", 1}},
      {.ease = platform::Easing::bounceOut(),
       .onComplete = platform::Callback<void()>::bind(this, &BouncingLetter::landed)});
}

void BouncingLetter::landed() {
  _callback();
}

void BouncingLetter::setLetter(const LetterType& letter) {
  // Stops a fall still under way, so the old letter's landing cannot run the callback for the new
  // one.
  reset();
  _letter = &letter;
  gotoAndStop(letter.value);
}

void BouncingLetter::reset() {
  platform::Runtime::current().tweens().killTweensOf(this);
  setY(defaultY);
  setVisible(false);
}

void BouncingLetter::destroy() {
  platform::Runtime::current().tweens().killAll();
  _callback = {};
  CoreMC::destroy();
}

}  // namespace tiravo
