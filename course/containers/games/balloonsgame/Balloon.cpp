/*
 * Swaps a whole balloon for its pieces and back. burst() sets no starting scale or opacity but
 * relies on the state reset() leaves, so a reset has to come between two bursts. A drawing without
 * a body or without pieces just skips that half.
 */
#include "course/containers/games/balloonsgame/Balloon.h"

#include "platform/runtime/Runtime.h"

namespace tiravo {

namespace {

constexpr double kBurstSeconds = 1;
constexpr double kBurstScale = 1.5;

}  // namespace

Balloon::Balloon()
    : balloon(getFirstChildOfType<platform::Shape>()),
      pieces(getFirstChildOfType<platform::Clip>()) {
  reset();
}

const platform::ClassInfo& Balloon::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.balloonsgame.Balloon",
                                        &CoreMC::staticClassInfo());
  return info;
}

void Balloon::reset() {
  if (balloon)
    balloon->setVisible(true);
  if (!pieces)
    return;
  // A burst still running would go on writing scale and alpha over the values set below.
  platform::Runtime::current().tweens().killTweensOf(pieces.get());
  pieces->setVisible(false);
  // The next burst grows from here, 0 to 1.5.
  pieces->setScaleX(0);
  pieces->setScaleY(0);
  pieces->setAlpha(1);
}

void Balloon::burst() {
  if (balloon)
    balloon->setVisible(false);
  if (!pieces)
    return;
  pieces->setVisible(true);
  platform::Runtime::current().tweens().to(
      pieces, kBurstSeconds, {{"scaleX", kBurstScale}, {"scaleY", kBurstScale}, {"alpha", 0}});
}

void Balloon::destroy() {
  platform::Runtime::current().tweens().killAll();
  balloon.reset();
  pieces.reset();
  CoreMC::destroy();
}

}  // namespace tiravo
