/*
 * Adds a click response and a sound to the animating clip. Becoming ready activates it, and a
 * click then starts the animation and the sound, each under its own flag. Since stopAnimation is
 * overridden, a takeover by another clip silences this one as well as stopping its timeline.
 */
#include "course/display/components/animatingmc/InteractiveAnimatingMC.h"

#include "course/library/Library.h"
#include "platform/display/PointerEvent.h"
#include "vellin/utils/AudioManager.h"

namespace tiravo {

const platform::ClassInfo& InteractiveAnimatingMC::staticClassInfo() {
  static const platform::ClassInfo info(Library::INTERACTIVE_ANIMATING_MC,
                                        &AnimatingMC::staticClassInfo());
  return info;
}

const vellin::PropertyTable& InteractiveAnimatingMC::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &AnimatingMC::staticPropertyTable(),
      {vellin::PropertyTable::setter("sound", &InteractiveAnimatingMC::setSound),
       vellin::PropertyTable::field("animateOnClick", &InteractiveAnimatingMC::animateOnClick)});
  return table;
}

void InteractiveAnimatingMC::initWithComponents() {
  AnimatingMC::initWithComponents();
  activate();
}

platform::Listener InteractiveAnimatingMC::clickListener() {
  // Both activate and deactivate get their listener here, so the removal names the same object and
  // method as the addition.
  return platform::Listener::bind(this, &InteractiveAnimatingMC::clicked);
}

void InteractiveAnimatingMC::activate() {
  AnimatingMC::activate();
  addEventListener(platform::PointerEvent::CLICK, clickListener());
  setHandCursor(true);
}

void InteractiveAnimatingMC::deactivate() {
  AnimatingMC::deactivate();
  removeEventListener(platform::PointerEvent::CLICK, clickListener());
  setHandCursor(false);
}

void InteractiveAnimatingMC::clicked(platform::Event&) {
  // The animation goes first: its takeover may stop other clips' sounds by name, which could cut
  // this sound off if it had already started from the same file.
  if (animateOnClick)
    playAnimation();
  if (_playSoundOnClick)
    playSound();
}

void InteractiveAnimatingMC::playSound() {
  vellin::AudioManager::loadSound(_sound);
}

void InteractiveAnimatingMC::stopSound() {
  if (!_sound.empty())
    vellin::AudioManager::stop(_sound);
}

void InteractiveAnimatingMC::playSoundWhenAtFrame(int frameIndex) {
  // An index holds one callback, so a later playAnimation without looping displaces a sound
  // installed on the last index with its pause.
  addCallbackOnFrame(platform::Callback<void()>::bind(this, &InteractiveAnimatingMC::playSound),
                     frameIndex);
}

void InteractiveAnimatingMC::playSoundAfter(int ms) {
  startDelayedAction(ms,
                     platform::Callback<void()>::bind(this, &InteractiveAnimatingMC::playSound));
}

void InteractiveAnimatingMC::stopAnimation() {
  AnimatingMC::stopAnimation();
  stopSound();
}

void InteractiveAnimatingMC::setSound(const std::string& sound) {
  _sound = sound;
  _playSoundOnClick = true;
}

void InteractiveAnimatingMC::refresh() {
  AnimatingMC::refresh();
  stopSound();
}

void InteractiveAnimatingMC::destroy() {
  stopSound();
  AnimatingMC::destroy();
}

}  // namespace tiravo
