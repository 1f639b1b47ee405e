/*
 * Converts between a sound position in milliseconds and an x on the track, in both directions. The
 * owner pushes the duration and then positions in; a drag reverses the flow, with a frame listener
 * reading the pointer until the knob is let go. The flag adjusting_ decides which side may move
 * the knob, and it changes together with the frame listener.
 */
#include "course/display/audioplayer/AudioPlayerProgressControl.h"

#include <cassert>

#include "course/display/audioplayer/AudioPlayerHandle.h"
#include "course/display/audioplayer/AudioPlayerProgressBar.h"
#include "toolkit/events/MediaPlayerEvent.h"

namespace tiravo {

using platform::Listener;

AudioPlayerProgressControl::AudioPlayerProgressControl()
    : handle_(getFirstChildOfType<AudioPlayerHandle>()),
      progressBar_(getFirstChildOfType<AudioPlayerProgressBar>()),
      guideBar_(getFirstChildOfType<platform::Shape>()) {
  assert(handle_ && progressBar_ && guideBar_ &&
         "the seek bar's drawing holds a knob, a bar and a track");
  place(0);
}

const platform::ClassInfo& AudioPlayerProgressControl::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.display.audioplayer.AudioPlayerProgressControl",
      &toolkit::CoreMC::staticClassInfo());
  return info;
}

void AudioPlayerProgressControl::activate() {
  CoreMC::activate();
  handle_->activate();
  followHandle(platform::Listening::On);
}

void AudioPlayerProgressControl::deactivate() {
  CoreMC::deactivate();
  handle_->deactivate();
  followHandle(platform::Listening::Off);
  // The knob sends no completion event when it is deactivated, so the frame listener and
  // adjusting_ are cleared here; otherwise setProgress would stay blocked.
  followFrames(platform::Listening::Off);
}

void AudioPlayerProgressControl::followHandle(platform::Listening follow) {
  const auto started = Listener::bind(this, &AudioPlayerProgressControl::initProgressAdjustment);
  const auto ended = Listener::bind(this, &AudioPlayerProgressControl::stopProgressAdjustment);
  if (follow == platform::Listening::On) {
    handle_->addEventListener(AudioPlayerHandle::DRAG_STARTED, started);
    handle_->addEventListener(platform::Event::COMPLETE, ended);
  } else {
    handle_->removeEventListener(AudioPlayerHandle::DRAG_STARTED, started);
    handle_->removeEventListener(platform::Event::COMPLETE, ended);
  }
}

void AudioPlayerProgressControl::followFrames(platform::Listening follow) {
  adjusting_ = follow == platform::Listening::On;
  const auto listener = Listener::bind(this, &AudioPlayerProgressControl::adjustProgress);
  if (follow == platform::Listening::On) {
    addEventListener(platform::Event::FRAME, listener);
  } else {
    removeEventListener(platform::Event::FRAME, listener);
  }
}

void AudioPlayerProgressControl::initProgressAdjustment(platform::Event&) {
  followFrames(platform::Listening::On);
}

void AudioPlayerProgressControl::stopProgressAdjustment(platform::Event&) {
  // Ends the drag before reporting it, so a listener that answers with setProgress is no longer
  // ignored.
  followFrames(platform::Listening::Off);
  toolkit::MediaPlayerEvent updated(toolkit::MediaPlayerEvent::PROGRESS_UPDATED);
  dispatchEvent(updated);
}

void AudioPlayerProgressControl::adjustProgress(platform::Event&) {
  const double x = pointerPosition().x;
  // Beyond either end of the track the knob and the stored progress keep their last values.
  if (x >= 0 && x <= guideBar_->width())
    updateProgress(x);
}

void AudioPlayerProgressControl::updateProgress(double x) {
  place(x);
  // On a track 200 wide with a duration of 60000, x 50 gives 50 * 60000 / 200 = 15000 ms.
  _progress = handle_->x() * _duration / guideBar_->width();
}

void AudioPlayerProgressControl::setProgress(double ms) {
  if (adjusting_)
    return;
  _progress = ms;
  // The reverse of updateProgress: 15000 of 60000 ms on a track 200 wide gives x 50. The test for
  // 0 avoids dividing by a duration that has not been set.
  place(_duration == 0 ? 0 : ms * guideBar_->width() / _duration);
}

void AudioPlayerProgressControl::place(double x) {
  handle_->setX(x);
  progressBar_->setWidth(x);
}

}  // namespace tiravo
