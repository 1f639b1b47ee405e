/*
 * Draws one on/off step and turns a click on it into a selection event. It knows nothing of its
 * neighbours: the receiver of the event decides which steps are lit and sets them through
 * setState.
 */
#include "course/display/audioplayer/AudioPlayerVolumeIndicator.h"

#include "platform/display/PointerEvent.h"
#include "toolkit/events/ComponentEvent.h"

namespace tiravo {

AudioPlayerVolumeIndicator::AudioPlayerVolumeIndicator() {
  // With input off for the children, the pointer acts on the step itself and not on a drawing
  // inside it.
  setChildrenInputEnabled(false);
  setState(false);
}

const platform::ClassInfo& AudioPlayerVolumeIndicator::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.display.audioplayer.AudioPlayerVolumeIndicator",
      &toolkit::CoreMC::staticClassInfo());
  return info;
}

void AudioPlayerVolumeIndicator::activate() {
  CoreMC::activate();
  setHandCursor(true);
  addEventListener(platform::PointerEvent::CLICK,
                   platform::Listener::bind(this, &AudioPlayerVolumeIndicator::selected));
}

void AudioPlayerVolumeIndicator::deactivate() {
  CoreMC::deactivate();
  setHandCursor(false);
  removeEventListener(platform::PointerEvent::CLICK,
                      platform::Listener::bind(this, &AudioPlayerVolumeIndicator::selected));
}

void AudioPlayerVolumeIndicator::selected(platform::Event&) {
  // The step is already on when listeners hear of the selection.
  setState(true);
  toolkit::ComponentEvent chosen(toolkit::ComponentEvent::SELECTED);
  dispatchEvent(chosen);
}

void AudioPlayerVolumeIndicator::setState(bool on) {
  _isON = on;
  gotoAndStop(on ? 2 : 1);
}

}  // namespace tiravo
