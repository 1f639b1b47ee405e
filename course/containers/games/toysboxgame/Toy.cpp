/*
 * Turns clicks into single-tap and double-tap events, and gives the game the toy's glow, rise,
 * stars and fades. mouseClick and windowEnded share the singleClick flag and one delayed call;
 * closeWindow clears both, so a tap that is settled or dropped sends nothing later. The height
 * stored in initWithStage is what reset returns to after highlight has moved the toy.
 */
#include "course/containers/games/toysboxgame/Toy.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/utils/VisualUtil.h"

namespace tiravo {

namespace {

constexpr double kFadeSeconds = 0.8;
constexpr double kRiseSeconds = 0.4;
constexpr double kRisePoints = 200;

}  // namespace

Toy::Toy() : animation(std::make_shared<toolkit::AnimationFade>(*this, kFadeSeconds)) {}

const platform::ClassInfo& Toy::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.toysboxgame.Toy",
                                        &vellin::ButtonWithContent::staticClassInfo(),
                                        {"toolkit.display.behaviours.interfaces.IAnimatable"});
  return info;
}

const vellin::PropertyTable& Toy::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ButtonWithContent::staticPropertyTable(),
      {vellin::PropertyTable::setter("type", &Toy::setTypeProp)});
  return table;
}

void Toy::setTypeProp(const nlohmann::json& prop) {
  _type = &ToyType::fromJson(prop);
}

void Toy::initWithStage() {
  ButtonWithContent::initWithStage();
  // Read only after the base has set up the stage; reset depends on this height to undo the rise.
  defaultY = y();
}

void Toy::initWithComponents() {
  // Stays null when the content holds no stars; playAnimation then only takes the glow off.
  successAnim = getFirstChildOfType<GamesAnimation>();
}

void Toy::mouseClick(platform::Event&) {
  if (singleClick) {
    // The window closes before the event goes out, so the pending windowEnded cannot add a single
    // tap to this double one.
    closeWindow();
    toolkit::ButtonEvent doubleClicked(toolkit::ButtonEvent::DOUBLE_CLICKED);
    dispatchEvent(doubleClicked);
    return;
  }
  singleClick = true;
  platform::Runtime::current().tweens().delayedCall(
      DOUBLE_TAP_SECONDS, platform::Callback<void()>::bind(this, &Toy::windowEnded));
}

void Toy::windowEnded() {
  singleClick = false;
  toolkit::ButtonEvent clicked(toolkit::ButtonEvent::CLICKED);
  dispatchEvent(clicked);
}

void Toy::closeWindow() {
  singleClick = false;
  // The key is built from the same object and method as in mouseClick, which is how the waiting
  // call is found.
  platform::Runtime::current().tweens().killDelayedCallsTo(
      platform::Callback<void()>::bind(this, &Toy::windowEnded).key());
}

void Toy::animationInit() {
  animation->animateIn();
}

void Toy::animationTerminate() {
  animation->animateOut();
}

void Toy::highlight() {
  setFilters({toolkit::VisualUtil::GREEN_GF});
  // The target is relative to the present height: a toy at y 500 rises to 300, and a second call
  // from there would aim at 100.
  platform::Runtime::current().tweens().to(weak_from_this(), kRiseSeconds,
                                           {{"y", y() - kRisePoints}});
}

void Toy::playAnimation() {
  setFilters({});
  if (!successAnim)
    return;
  addChild(successAnim);
  successAnim->startAnimation();
}

void Toy::reset() {
  closeWindow();
  setY(defaultY);
  setFilters({});
  platform::Runtime::current().tweens().killTweensOf(this);
}

void Toy::deactivate() {
  closeWindow();
  ButtonWithContent::deactivate();
}

}  // namespace tiravo
