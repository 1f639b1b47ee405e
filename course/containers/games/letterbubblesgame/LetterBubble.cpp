/*
 * Runs a letter bubble's life on screen: it is scaled away on reaching the stage, grows in and
 * bobs while its frame listener is attached, and glows for a while when marked right or wrong.
 * Bobbing moves y, growing changes the scale and glowing sets the filters, so the three can
 * overlap without disturbing each other.
 */
#include "course/containers/games/letterbubblesgame/LetterBubble.h"

#include "course/containers/games/misc/LettersGameSteps.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/utils/VisualUtil.h"

namespace tiravo {

namespace {

constexpr int kFloatRange = 20;
constexpr double kGlowSeconds = 1;

}  // namespace

LetterBubble::LetterBubble()
    : animation(std::make_unique<toolkit::AnimationScale>(*this)),
      floatFactor(LettersGameSteps::drawFloatFactor(kFloatRange)) {
  stop();
}

const platform::ClassInfo& LetterBubble::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.letterbubblesgame.LetterBubble",
      &SimpleButton::staticClassInfo(), {"toolkit.display.behaviours.interfaces.IAnimatable"});
  return info;
}

void LetterBubble::initWithStage() {
  SimpleButton::initWithStage();
  animation->reset();
  // The fixed height that each bob step starts from; reading the current y instead would add one
  // offset to the next.
  defaultY = y();
}

void LetterBubble::animationInit() {
  animation->animateIn();
  addEventListener(platform::Event::FRAME,
                   platform::Listener::bind(this, &LetterBubble::floatStep));
}

void LetterBubble::animationTerminate() {
  animation->animateOut();
  // Has to name the same object and method as the listener added in animationInit.
  removeEventListener(platform::Event::FRAME,
                      platform::Listener::bind(this, &LetterBubble::floatStep));
}

void LetterBubble::indicateCorrect() {
  glow(toolkit::VisualUtil::GREEN_GF);
}

void LetterBubble::indicateWrong() {
  glow(toolkit::VisualUtil::RED_GF);
}

void LetterBubble::resetFilters() {
  setFilters({});
}

void LetterBubble::setLetter(const Letter& letter) {
  _letter = &letter;
  gotoAndStop(letter.value);
}

void LetterBubble::destroy() {
  platform::Runtime::current().tweens().killTweensOf(this);
  SimpleButton::destroy();
}

void LetterBubble::glow(const std::shared_ptr<const platform::GlowFilter>& filter) {
  // A glow lasts its full second even when the bubble glowed a moment before.
  const auto unglow = platform::Callback<void()>::bind(this, &LetterBubble::resetFilters);
  auto& tweens = platform::Runtime::current().tweens();
  // Glowing at 0 s and again at 0.6 s, the bubble stays lit until 1.6 s; the first call, if left
  // pending, would clear the new glow at 1 s.
  tweens.killDelayedCallsTo(unglow.key());
  setFilters({filter});
  tweens.delayedCall(kGlowSeconds, unglow);
}

void LetterBubble::floatStep(platform::Event&) {
  setY(LettersGameSteps::floatingY(defaultY, floatFactor));
}

}  // namespace tiravo
