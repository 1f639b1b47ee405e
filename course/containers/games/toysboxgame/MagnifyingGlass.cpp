/*
 * Moves the glass and its lens to a toy in timed steps: focus starts the glide, glideEnded starts
 * the hold, and holdEnded hides both and dispatches COMPLETE. The steps are tween callbacks, so a
 * new focus or a reset cuts the chain short, and that run sends no COMPLETE.
 */
#include "course/containers/games/toysboxgame/MagnifyingGlass.h"

#include "course/containers/games/toysboxgame/Toy.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {

namespace {

constexpr double kZoom = 1.5;
constexpr double kRadius = 110;
constexpr double kGlideSeconds = 1.6;
constexpr double kHoldSeconds = 1.2;

// The page the object is shown on: its loaded movie, or the top of its tree outside any.
const platform::DisplayObject& pageOf(const platform::DisplayObject& object) {
  if (const auto* movie = object.root())
    return *movie;
  const platform::DisplayObject* top = &object;
  while (top->parent())
    top = top->parent();
  return *top;
}

}  // namespace

MagnifyingGlass::MagnifyingGlass() {
  setInputEnabled(false);
  setChildrenInputEnabled(false);
  setVisible(false);
}

const platform::ClassInfo& MagnifyingGlass::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.toysboxgame.MagnifyingGlass",
      &vellin::ComponentWithPH::staticClassInfo());
  return info;
}

void MagnifyingGlass::focus(const Toy& toy) {
  auto& tweens = platform::Runtime::current().tweens();
  tweens.killAll();
  // Hidden before the snapshot is taken, so the glass does not appear in its own enlarged picture.
  show(false);
  if (auto* stage = this->stage()) {
    const auto& page = pageOf(*this);
    // The radius follows the page's scale: at 0.5 the lens gets a radius of 55.
    magnifier.setupArea(page, *stage, kZoom, kRadius * page.scaleX());
    magnifier.setEnabled(true);
    moveLens();
  }
  // The toy's position is read once, in its parent's coordinates, so the glass must share that
  // coordinate space.
  tweens.to(weak_from_this(), kGlideSeconds, {{"x", toy.x()}, {"y", toy.y()}},
            {.onComplete = platform::Callback<void()>::bind(this, &MagnifyingGlass::glideEnded),
             .onUpdate = platform::Callback<void()>::bind(this, &MagnifyingGlass::moveLens)});
  show(true);
}

void MagnifyingGlass::moveLens() {
  if (const auto* holder = parent()) {
    // x and y are in the parent's space, so the parent converts them.
    const auto at = holder->localToGlobal({x(), y()});
    magnifier.updatePosition(at.x, at.y);
  }
}

void MagnifyingGlass::glideEnded() {
  platform::Runtime::current().tweens().delayedCall(
      kHoldSeconds, platform::Callback<void()>::bind(this, &MagnifyingGlass::holdEnded));
}

void MagnifyingGlass::holdEnded() {
  // Hiding comes before the event, so a listener that calls focus again does not have its new
  // glass hidden.
  show(false);
  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
}

void MagnifyingGlass::reset() {
  platform::Runtime::current().tweens().killAll();
  show(false);
}

void MagnifyingGlass::show(bool shown) {
  setVisible(shown);
  magnifier.setEnabled(shown);
}

void MagnifyingGlass::destroy() {
  magnifier.destroy();
  platform::Runtime::current().tweens().killTweensOf(this);
  ComponentWithPH::destroy();
}

}  // namespace tiravo
