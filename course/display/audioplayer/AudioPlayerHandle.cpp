/*
 * A handle that reports the start and end of a hold through events and does no moving itself. It
 * switches between two states: idle, listening for a press, and held, listening for a release.
 * Each of these pointer events swaps the listeners first, then changes the look, then dispatches.
 * The handle hears no press until activate is called.
 */
#include "course/display/audioplayer/AudioPlayerHandle.h"

#include "platform/display/PointerEvent.h"
#include "platform/runtime/Runtime.h"

namespace tiravo {

using platform::Listener;
using platform::PointerEvent;

namespace {
constexpr double kHeldScale = 1.5;
constexpr double kScaleSeconds = 0.3;
}  // namespace

AudioPlayerHandle::AudioPlayerHandle() {
  setChildrenInputEnabled(false);
  // Set directly, since showHeld needs weak_from_this, which is still empty in a constructor.
  gotoAndStop(1);
}

const platform::ClassInfo& AudioPlayerHandle::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.display.audioplayer.AudioPlayerHandle",
                                        &toolkit::CoreMC::staticClassInfo());
  return info;
}

void AudioPlayerHandle::activate() {
  CoreMC::activate();
  setHandCursor(true);
  listen(platform::Listening::On, platform::Listening::Off);
}

void AudioPlayerHandle::deactivate() {
  CoreMC::deactivate();
  setHandCursor(false);
  listen(platform::Listening::Off, platform::Listening::Off);
  // A hold cut off here goes back to the idle look without a COMPLETE event.
  if (held_)
    showHeld(false);
}

void AudioPlayerHandle::listen(platform::Listening forPress, platform::Listening forReleases) {
  const auto onPress = Listener::bind(this, &AudioPlayerHandle::pressed);
  const auto onRelease = Listener::bind(this, &AudioPlayerHandle::released);
  if (forPress == platform::Listening::On) {
    addEventListener(PointerEvent::PRESS, onPress);
  } else {
    removeEventListener(PointerEvent::PRESS, onPress);
  }
  // A release also counts when the pointer has left the handle; otherwise the hold would not end
  // there.
  for (const char* type : {PointerEvent::RELEASE, PointerEvent::RELEASE_OUTSIDE}) {
    if (forReleases == platform::Listening::On) {
      addEventListener(type, onRelease);
    } else {
      removeEventListener(type, onRelease);
    }
  }
}

void AudioPlayerHandle::showHeld(bool held) {
  held_ = held;
  const double scale = held ? kHeldScale : 1;
  // The target scale is absolute: once released, the handle goes to 1, whatever scale it had
  // before the press.
  platform::Runtime::current().tweens().to(weak_from_this(), kScaleSeconds,
                                           {{"scaleX", scale}, {"scaleY", scale}});
  gotoAndStop(held ? 2 : 1);
}

void AudioPlayerHandle::pressed(platform::Event&) {
  // Swapped before the event goes out, so a listener that deactivates the handle has the last
  // word.
  listen(platform::Listening::Off, platform::Listening::On);
  showHeld(true);
  platform::Event started(DRAG_STARTED);
  dispatchEvent(started);
}

void AudioPlayerHandle::released(platform::Event&) {
  listen(platform::Listening::On, platform::Listening::Off);
  showHeld(false);
  platform::Event ended(platform::Event::COMPLETE);
  dispatchEvent(ended);
}

}  // namespace tiravo
