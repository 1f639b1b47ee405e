/*
 * Plays a video by steering a decoding thread and a sound channel from the main thread's turns.
 * Once play has read the file and created the decoder, advanceTo finishes the opening, takes the
 * picture due and checks for the end, in that order, and nextWakeMs says when the next turn is
 * needed. Requests made before the opening are kept in intent_ and heldSeconds_ until
 * finishOpening puts them into effect. Time comes from originMs_ while an open stream plays and
 * from heldSeconds_ otherwise, so pausing and resuming hand it from one to the other.
 */
#include "platform/video/VideoStream.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundData.h"
#include "platform/files/FileReader.h"
#include "platform/video/VideoDecodeThread.h"

namespace platform {

namespace {

// How often a stream under the real clock looks for pictures it has no time for yet.
constexpr double kPollMs = 10;

void logFailure(const std::string& message) {
  std::cerr << message << "\n";
}

}  // namespace

VideoStream::VideoStream(Runtime& runtime)
    : runtime_(runtime),
      runtimeAlive_(runtime.lifetimeToken()),
      mixer_(runtime.mixer()),
      pacing_(pacingFor(runtime.clock())) {
  runtime_.addClockDriven(*this);
}

VideoStream::~VideoStream() {
  // The runtime may be destroyed first; its expired token then keeps runtime_ from being touched.
  if (!runtimeAlive_.expired())
    runtime_.removeClockDriven(*this);
  stopSound();
}

void VideoStream::play(std::string_view address) {
  close();
  address_ = address;
  intent_ = Intent::Play;
  auto arrived =
      Callback<void(FileResult&)>::owned(*this, [this, serial = playSerial_](FileResult& result) {
        // Each close, and so each play, raises playSerial_, so a read that finishes after either
        // no longer matches and is ignored.
        if (serial != playSerial_)
          return;
        if (!result.ok()) {
          logFailure(result.error());
          intent_ = Intent::Stopped;
          return;
        }
        decoder_ = std::make_unique<VideoDecodeThread>(
            std::make_shared<const std::vector<std::uint8_t>>(result.takeBytes()), mixer_.format());
      });
  runtime_.files().read(address, [arrived](FileResult result) { arrived(result); });
}

void VideoStream::pause() {
  if (intent_ != Intent::Play)
    return;
  // Read before intent_ changes, because time() returns the old heldSeconds_ once the stream is
  // not playing.
  heldSeconds_ = time();
  intent_ = Intent::Pause;
  // While opened_ is true, decoder_ is set: finishOpening sets the flag with a decoder present,
  // and close clears both.
  if (opened_) {
    decoder_->setLookahead(VideoDecodeThread::Lookahead::Holding);
    stopSound();
    postStatus(VideoStatus::Paused);
  }
}

void VideoStream::resume() {
  if (intent_ != Intent::Pause)
    return;
  intent_ = Intent::Play;
  if (opened_) {
    decoder_->setLookahead(VideoDecodeThread::Lookahead::Playing);
    startClock(heldSeconds_);
    startSound(heldSeconds_);
    postStatus(VideoStatus::Resumed);
  }
}

void VideoStream::seek(double seconds) {
  if (intent_ == Intent::Stopped)
    return;
  double target = std::max(0.0, seconds);
  // A duration of 0 means unknown, so the target then has no upper bound.
  if (duration_ > 0)
    target = std::min(target, duration_);
  if (intent_ == Intent::Ended)
    intent_ = Intent::Pause;
  heldSeconds_ = target;
  seekShowing_ = true;
  // This time belonged to a picture from before the seek and would give a wrong wake time.
  nextFrameSeconds_.reset();
  // Before the file has opened, the seek waits for it.
  if (!opened_)
    return;
  decoder_->setLookahead(intent_ == Intent::Play ? VideoDecodeThread::Lookahead::Playing
                                                 : VideoDecodeThread::Lookahead::Holding);
  decoder_->seek(target);
  if (intent_ == Intent::Play) {
    startClock(target);
    startSound(target);
  }
}

void VideoStream::close() {
  ++playSerial_;
  // Destroying the decoder joins its thread, so this can wait for a picture still being decoded.
  decoder_.reset();
  stopSound();
  sound_.reset();
  opened_ = false;
  intent_ = Intent::Stopped;
  heldSeconds_ = 0;
  seekShowing_ = false;
  duration_ = frameDuration_ = 0;
  width_ = height_ = 0;
  endSeconds_.reset();
  nextFrameSeconds_.reset();
  // Comes last because listeners run at once and must find the rest of the state already reset.
  if (frame_) {
    frame_.reset();
    frameTime_ = 0;
    notifyFrame();
  }
}

void VideoStream::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (channel_)
    channel_->setVolume(volume_);
}

VideoStream::State VideoStream::state() const {
  if (!opened_)
    return intent_ == Intent::Stopped ? State::Idle : State::Loading;
  switch (intent_) {
    case Intent::Play:
      return State::Playing;
    case Intent::Pause:
      return State::Paused;
    case Intent::Ended:
      return State::Ended;
    case Intent::Stopped:
      break;
  }
  return State::Idle;
}

double VideoStream::time() const {
  if (!opened_ || intent_ != Intent::Play)
    return heldSeconds_;
  return std::clamp(clockSeconds(), 0.0,
                    endSeconds_.value_or(std::numeric_limits<double>::infinity()));
}

double VideoStream::clockSeconds() const {
  return (runtime_.nowMs() - originMs_) / 1000;
}

void VideoStream::advanceTo(double nowMs) {
  lastTurnMs_ = nowMs;
  // A failed opening destroys decoder_, so a false result has to end the turn before showDue uses
  // it.
  if (!decoder_ || (!opened_ && !finishOpening()))
    return;
  showDue();
  checkEnd();
}

std::optional<double> VideoStream::nextWakeMs() const {
  if (!decoder_)
    return std::nullopt;
  const double poll = lastTurnMs_ + kPollMs;
  if (!opened_)
    return poll;
  // Under the virtual clock a seek shows its picture in the very next turn.
  if (seekShowing_)
    return pacing_ == DecoderPacing::WaitForDecoder ? lastTurnMs_ : poll;
  // A stream holding still with no seek pending needs no wake; resume, seek or play changes that.
  if (intent_ != Intent::Play)
    return std::nullopt;
  // The earlier of the next picture and the end, in clock time: with the origin at 8,000 ms, a
  // picture at 2.04 seconds wakes at 10,040. With neither known, it polls.
  std::optional<double> wake;
  if (nextFrameSeconds_)
    wake = originMs_ + *nextFrameSeconds_ * 1000;
  if (endSeconds_)
    wake = std::min(wake.value_or(std::numeric_limits<double>::infinity()),
                    originMs_ + *endSeconds_ * 1000);
  return wake ? *wake : poll;
}

bool VideoStream::finishOpening() {
  switch (decoder_->opening(pacing_)) {
    case VideoDecodeThread::Opening::Pending:
      return false;
    case VideoDecodeThread::Opening::Failed:
      // The reason is read before the reset, since the decoder owns the string.
      logFailure("Cannot play video \"" + address_ + "\": " + decoder_->failure());
      decoder_.reset();
      intent_ = Intent::Stopped;
      return false;
    case VideoDecodeThread::Opening::Open:
      break;
  }
  const auto& media = decoder_->media();
  duration_ = media.duration;
  frameDuration_ = media.frameDuration;
  width_ = media.width;
  height_ = media.height;
  sound_ = media.sound;
  opened_ = true;
  later([this] {
    Event metadata(METADATA);
    dispatchEvent(metadata);
  });
  // The thread began decoding at the start of the file, so a seek requested while loading reaches
  // it only now.
  if (seekShowing_)
    decoder_->seek(heldSeconds_);
  if (intent_ == Intent::Play) {
    startClock(heldSeconds_);
    startSound(heldSeconds_);
    postStatus(VideoStatus::Started);
  }
  return true;
}

void VideoStream::showDue() {
  auto due = decoder_->take(time(), pacing_);
  nextFrameSeconds_ = due.nextTime;
  if (due.late)
    logFailure("The decoder of video \"" + address_ + "\" fell behind the clock");
  if (due.frame) {
    frame_ = std::move(due.frame->pixels);
    frameTime_ = due.frame->time;
    notifyFrame();
  }
  // A seek is done when its picture shows, or when it found none to show.
  if (seekShowing_ && (due.frame || due.ended || due.late)) {
    seekShowing_ = false;
    postStatus(VideoStatus::SeekDone);
  }
  // The last picture has been handed over, so the end is known: where the last picture or the
  // sound track ends, whichever is later.
  if (due.ended && !endSeconds_) {
    // A last picture at 9.96 lasting 0.04 ends at 10.0; a sound track of 10.2 seconds makes the
    // end 10.2. Once set, the end survives seeks until close.
    const double soundEnd = sound_ ? sound_->lengthMs() / 1000 : 0;
    endSeconds_ = std::max(frameTime_ + frameDuration_, soundEnd);
  }
}

void VideoStream::checkEnd() {
  // time() is clamped to endSeconds_, so it reaches the end exactly and never passes it.
  if (intent_ != Intent::Play || !endSeconds_ || time() < *endSeconds_)
    return;
  heldSeconds_ = *endSeconds_;
  intent_ = Intent::Ended;
  stopSound();
  postStatus(VideoStatus::Ended);
}

void VideoStream::startClock(double seconds) {
  // Starting at 2 seconds when the clock reads 10,000 ms puts the origin at 8,000; at 10,500
  // clockSeconds gives 2.5.
  originMs_ = runtime_.nowMs() - seconds * 1000;
}

void VideoStream::startSound(double seconds) {
  // Stopping first keeps one channel at a time. A start at or past the sound's length plays none:
  // at 9 seconds, an 8,000 ms track stays silent.
  stopSound();
  if (sound_ && seconds * 1000 < sound_->lengthMs())
    channel_ = mixer_.play(sound_, seconds * 1000, volume_);
}

void VideoStream::stopSound() {
  if (channel_) {
    channel_->stop();
    channel_.reset();
  }
}

void VideoStream::later(std::function<void()> notice) {
  runtime_.tasks().post([notice = Callback<void()>::owned(*this, std::move(notice))] { notice(); });
}

void VideoStream::postStatus(VideoStatus status) {
  later([this, status] {
    VideoStatusEvent event(status);
    dispatchEvent(event);
  });
}

void VideoStream::notifyFrame() {
  Event frame(FRAME);
  dispatchEvent(frame);
}

}  // namespace platform
