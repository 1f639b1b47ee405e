/*
 * Turns a change of state into a frame, a sound and a timed return to rest. A reaction deactivates
 * the button, and the return to the default state doesn't activate it again.
 */
#include "course/containers/games/froglakegame/Frog.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

const platform::ClassInfo& Frog::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.froglakegame.Frog",
                                        &SimpleButton::staticClassInfo());
  return info;
}

void Frog::initWithStage() {
  SimpleButton::initWithStage();
  setState(FrogState::DEFAULT);
}

void Frog::setState(const FrogState& state) {
  // Compares addresses, so repeating a reaction that is still playing neither restarts its sound
  // nor schedules a second return.
  if (_state == &state)
    return;
  _state = &state;
  gotoAndStop(state.value);
  if (state == FrogState::CORRECT)
    react(kCorrectSound);
  else if (state == FrogState::WRONG)
    react(kWrongSound);
}

// Must run after the jump to the state's frame, whose clip sets the delay: 36 frames at 24 a
// second give 1.5 s, no clip gives 0.
void Frog::react(const char* sound) {
  deactivate();
  vellin::AudioManager::loadSound(sound, /*supressSounds=*/false);
  const auto animation = getFirstChildOfType<platform::Clip>();
  const double frames = animation ? animation->numFrames() : 0;
  const double frameRate = stage() ? stage()->frameRate() : 24;
  platform::Runtime::current().tweens().delayedCall(
      frames / frameRate, platform::Callback<void()>::bind(this, &Frog::backToDefault));
}

void Frog::backToDefault() {
  setState(FrogState::DEFAULT);
}

void Frog::destroy() {
  SimpleButton::destroy();
  platform::Runtime::current().tweens().killAll();
}

}  // namespace tiravo
