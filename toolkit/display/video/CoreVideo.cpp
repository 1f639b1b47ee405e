/*
 * Drives a video stream through the states given to setState. Arrival on the stage makes the
 * stream and sends "initialized"; after that a state change takes effect only with a source set
 * and the surface active. The stream reports back through two listeners: metadata brings the
 * duration, and the status listener, attached only while playing, turns the end into "finished".
 */
#include "toolkit/display/video/CoreVideo.h"

#include "platform/video/VideoStatusEvent.h"
#include "platform/video/VideoStream.h"
#include "toolkit/display/video/VidEvent.h"

namespace toolkit {

using platform::Listener;
using platform::VideoStatusEvent;
using platform::VideoStream;

const platform::ClassInfo& CoreVideo::staticClassInfo() {
  static const platform::ClassInfo info("toolkit.display.video.CoreVideo",
                                        &CoreMC::staticClassInfo(), {}, /*isAbstract=*/true);
  return info;
}

void CoreVideo::initWithStage() {
  initialize();
}

void CoreVideo::activate() {
  CoreMC::activate();
  sTransform = 1;
}

void CoreVideo::deactivate() {
  // Must come first: without a source, or once the base class has cleared the flag, setState would
  // ignore the stop and the stream would play on.
  setState(VideoState::STOPPED);
  _source.reset();
  CoreMC::deactivate();
}

void CoreVideo::initialize() {
  sTransform = 1;
  initStream();
  // Set before the event goes out, so a listener may already call setState.
  _isInited = true;
  VidEvent initialized(VidEvent::INITIALIZED);
  dispatchEvent(initialized);
}

void CoreVideo::initStream() {
  // The stream of an earlier set-up stops decoding before it goes.
  if (netStream)
    closeStream();
  netStream = std::make_shared<VideoStream>();
  netStream->addEventListener(VideoStream::METADATA, Listener::bind(this, &CoreVideo::onMetaData));
}

void CoreVideo::closeStream() {
  netStream->close();
}

void CoreVideo::setState(const VideoState& value) {
  // States are compared by address, so callers must pass the shared VideoState constants and not
  // copies.
  if (&value == _state || !_source || !_isInited || !_isActivated)
    return;
  if (value == VideoState::STOPPED) {
    stopStream();
  } else if (value == VideoState::PLAYING) {
    if (_state == &VideoState::PAUSED)
      resumeStream();
    else
      playStream();
  } else if (value == VideoState::PAUSED) {
    pauseStream();
  } else if (value == VideoState::RESET) {
    closeStream();
  }
  _state = &value;
}

void CoreVideo::playStream() {
  // A new stream knows nothing of a volume chosen earlier, so it is given before the first sound.
  netStream->setVolume(sTransform);
  netStream->play(*_source);
  listenForStatus(platform::Listening::On);
}

void CoreVideo::resumeStream() {
  netStream->resume();
  listenForStatus(platform::Listening::On);
}

void CoreVideo::pauseStream() {
  netStream->pause();
  listenForStatus(platform::Listening::Off);
}

void CoreVideo::stopStream() {
  netStream->pause();
  // Pausing alone would keep the place; going back to 0 is what sets a stop apart from a pause.
  netStream->seek(0);
  listenForStatus(platform::Listening::Off);
}

void CoreVideo::listenForStatus(platform::Listening listen) {
  const auto listener = Listener::bind(this, &CoreVideo::statusChanged);
  if (listen == platform::Listening::On)
    netStream->addEventListener(VideoStatusEvent::STATUS, listener);
  else
    netStream->removeEventListener(VideoStatusEvent::STATUS, listener);
}

void CoreVideo::statusChanged(platform::Event& event) {
  // The other statuses are passed over. The state stays PLAYING at the end, so playing again takes
  // a different state in between.
  if (static_cast<VideoStatusEvent&>(event).status() != platform::VideoStatus::Ended)
    return;
  VidEvent finished(VidEvent::FINISHED);
  dispatchEvent(finished);
}

void CoreVideo::onMetaData(platform::Event&) {
  _duration = netStream->duration();
}

void CoreVideo::seekTo(double seconds) {
  if (netStream)
    netStream->seek(seconds);
}

void CoreVideo::adjustVolume(double volume) {
  sTransform = volume;
  if (netStream)
    netStream->setVolume(volume);
}

double CoreVideo::time() const {
  return netStream ? netStream->time() : 0;
}

double CoreVideo::completeRatio() const {
  // 30 s into a video of 120 s gives 0.25. A duration of zero counts as unknown, which also avoids
  // dividing by it.
  return _duration && *_duration > 0 ? time() / *_duration : 0;
}

}  // namespace toolkit
