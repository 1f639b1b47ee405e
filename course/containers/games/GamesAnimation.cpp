#include "course/containers/games/GamesAnimation.h"

#include "platform/runtime/Runtime.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

GamesAnimation::GamesAnimation() {
  setVisible(false);
  setType(&SuccessAnimationType::STARS);
}

const platform::ClassInfo& GamesAnimation::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.GamesAnimation",
                                        &toolkit::CoreMC::staticClassInfo());
  return info;
}

void GamesAnimation::setType(const SuccessAnimationType* type) {
  if (type)
    gotoAndStop(type->value);
}

void GamesAnimation::startAnimation(const SuccessAnimationType* type, bool withSound) {
  setType(type);
  if (withSound)
    vellin::AudioManager::loadSound(SOUND, true, true, true);
  setVisible(true);
  // Only the frame's own clips restart; clips nested in them go on as they are.
  for (const auto& child : children()) {
    if (auto* clip = dynamic_cast<platform::Clip*>(child.get()))
      clip->gotoAndPlay(1);
  }
  platform::Runtime::current().tweens().delayedCall(SHOW_SECONDS, stopCall());
}

void GamesAnimation::stopAnimation() {
  setVisible(false);
  platform::Clip::stopAll(*this);
  vellin::AudioManager::stop(SOUND, true);
}

void GamesAnimation::destroy() {
  // A stop coming due later must not cut short the jingle of another celebration.
  platform::Runtime::current().tweens().killDelayedCallsTo(stopCall().key());
  vellin::AudioManager::stop(SOUND, true);
  CoreMC::destroy();
}

platform::Callback<void()> GamesAnimation::stopCall() {
  return platform::Callback<void()>::bind(this, &GamesAnimation::stopAnimation);
}

}  // namespace tiravo
