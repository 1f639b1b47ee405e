/*
 * Turns the card in and out by animating its rotation about the horizontal axis and its opacity.
 * It is built at -110 degrees and alpha 0, activate() brings it to 0 degrees, and a release leads
 * through deactivate() to 80 degrees and alpha 0. COMPLETE goes out from flippedOut() when that
 * last tween ends, not when the press is released.
 */
#include "course/containers/games/InfoButton.h"

#include "platform/runtime/Runtime.h"
#include "platform/tween/Easing.h"

namespace tiravo {

namespace {

constexpr const char* kFlipAngle = "rotationX";
constexpr double kTurnedAwayDegrees = -110;
constexpr double kFlipInSeconds = 1.6;
constexpr double kFlipOutSeconds = 0.6;
constexpr double kFlippedOutDegrees = 80;
// The field is this much taller than its text, and centred on the card's origin.
constexpr double kFieldHeightPerTextHeight = 1.2;

}  // namespace

InfoButton::InfoButton() : field(getFirstChildOfType<platform::TextField>()) {
  setAlpha(0);
  setRotationX(kTurnedAwayDegrees);
}

const platform::ClassInfo& InfoButton::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.InfoButton",
                                        &CoreButton::staticClassInfo());
  return info;
}

void InfoButton::setLabel(const std::string& text) {
  if (!field)
    return;
  // The text goes in before the height is read, so the measure belongs to the new text. A text 50
  // high gives a field 60 high at y -30, reaching from -30 to 30.
  field->setText(text);
  const double height = kFieldHeightPerTextHeight * field->textHeight();
  field->setHeight(height);
  field->setY(-height / 2);
}

void InfoButton::activate() {
  CoreButton::activate();
  // Opacity is set at once and only the angle is tweened, so the whole flip in can be seen.
  setAlpha(1);
  platform::Runtime::current().tweens().to(weak_from_this(), kFlipInSeconds, {{kFlipAngle, 0}},
                                           {.ease = platform::Easing::elasticOut()});
}

void InfoButton::deactivate() {
  CoreButton::deactivate();
  platform::Runtime::current().tweens().to(
      weak_from_this(), kFlipOutSeconds, {{kFlipAngle, kFlippedOutDegrees}, {"alpha", 0}},
      {.ease = platform::Easing::backIn(),
       .onComplete = platform::Callback<void()>::bind(this, &InfoButton::flippedOut)});
}

void InfoButton::setState(const toolkit::ButtonState&) {}

void InfoButton::destroy() {
  field.reset();
  CoreButton::destroy();
}

void InfoButton::mouseReleased(platform::Event& event) {
  CoreButton::mouseReleased(event);
  deactivate();
}

void InfoButton::flippedOut() {
  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
}

}  // namespace tiravo
