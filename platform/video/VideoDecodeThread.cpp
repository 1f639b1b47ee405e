#include "platform/video/VideoDecodeThread.h"

#include <malloc.h>

#include <utility>

#include "platform/video/SoundTrackDecoder.h"
#include "platform/video/VideoDecoder.h"

namespace platform {

namespace {

// Pictures decoded ahead while playing: enough to ride out a slow picture, few enough to hold
// little memory (a 1,024 x 768 picture takes 3 MB).
constexpr std::size_t kFramesAhead = 6;
constexpr std::size_t kFramesAheadHolding = 1;
constexpr double kTimeSlack = 1e-9;

}  // namespace

VideoDecodeThread::VideoDecodeThread(MediaInput::Bytes bytes, AudioFormat soundFormat)
    : bytes_(std::move(bytes)), soundFormat_(soundFormat), thread_([this] { run(); }) {}

VideoDecodeThread::~VideoDecodeThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wanted_.notify_all();
  thread_.join();
}

void VideoDecodeThread::run() {
  auto opened = VideoDecoder::open(bytes_);
  if (!opened) {
    std::lock_guard lock(mutex_);
    failure_ = opened.error();
    opening_ = Opening::Failed;
    decoded_.notify_all();
    return;
  }
  std::unique_ptr<VideoDecoder> decoder = std::move(*opened);
  Media media{decoder->duration(), decoder->frameDuration(), decoder->width(), decoder->height(),
              SoundTrackDecoder::decode(bytes_, soundFormat_)};
  unsigned generation;
  {
    std::lock_guard lock(mutex_);
    media_ = std::move(media);
    opening_ = Opening::Open;
    generation = generation_;
    decoded_.notify_all();
  }
  for (;;) {
    std::optional<double> seekTo;
    {
      std::unique_lock lock(mutex_);
      const auto wanted = [this] {
        const std::size_t ahead =
            lookahead_ == Lookahead::Playing ? kFramesAhead : kFramesAheadHolding;
        return stopping_ || seekTo_ || (!resumeAt_ && !ended_ && frames_.size() < ahead);
      };
      // A stream holding still may hold still for long (a finished video stays paused at its
      // start): unless the main thread waits for a picture, the pictures decoded ahead, the
      // codec's pictures and its state go, and their memory back to the system, until decoding
      // goes on from the first picture let go of.
      while (!wanted()) {
        if (!decoder || lookahead_ != Lookahead::Holding || taking_) {
          wanted_.wait(lock);
          continue;
        }
        std::deque<VideoFrame> dropped;
        if (!frames_.empty()) {
          resumeAt_ = frames_.front().time;
          ended_ = false;
          dropped.swap(frames_);
        }
        lock.unlock();
        dropped.clear();
        decoder.reset();
        malloc_trim(0);
        lock.lock();
      }
      if (stopping_)
        return;
      seekTo = std::exchange(seekTo_, std::nullopt);
      generation = generation_;
    }
    if (!decoder)
      decoder = reopen();
    if (seekTo && decoder)
      decoder->seek(*seekTo);
    auto frame = decoder ? decoder->nextFrame() : std::nullopt;
    std::lock_guard lock(mutex_);
    if (generation != generation_)
      continue;
    if (frame)
      frames_.push_back(std::move(*frame));
    else
      ended_ = true;
    decoded_.notify_all();
  }
}

std::unique_ptr<VideoDecoder> VideoDecodeThread::reopen() {
  // The bytes opened once before, so they open again; should they not, the stream ends there.
  auto opened = VideoDecoder::open(bytes_);
  return opened ? std::move(*opened) : nullptr;
}

void VideoDecodeThread::goOn() {
  if (resumeAt_)
    seekTo_ = std::exchange(resumeAt_, std::nullopt);
}

VideoDecodeThread::Opening VideoDecodeThread::opening(DecoderPacing pacing) {
  std::unique_lock lock(mutex_);
  if (pacing == DecoderPacing::WaitForDecoder)
    decoded_.wait_for(lock, patience, [this] { return opening_ != Opening::Pending; });
  return opening_;
}

VideoDecodeThread::Due VideoDecodeThread::take(double time, DecoderPacing pacing) {
  Due due;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::unique_lock lock(mutex_);
  // Pictures let go of are decoded again once the time reaches the first of them.
  if (resumeAt_ && time + kTimeSlack < *resumeAt_) {
    due.nextTime = resumeAt_;
    return due;
  }
  goOn();
  taking_ = true;
  for (;;) {
    while (!frames_.empty() && frames_.front().time <= time + kTimeSlack) {
      due.frame = std::move(frames_.front());
      frames_.pop_front();
    }
    // Taking made room: the thread decodes on, if it waited for that.
    wanted_.notify_all();
    if (pacing == DecoderPacing::TakeReady || ended_ || !frames_.empty())
      break;
    if (!decoded_.wait_until(lock, deadline, [this] { return ended_ || !frames_.empty(); })) {
      due.late = true;
      break;
    }
  }
  if (!frames_.empty())
    due.nextTime = frames_.front().time;
  due.ended = ended_ && frames_.empty();
  taking_ = false;
  wanted_.notify_all();
  return due;
}

void VideoDecodeThread::setLookahead(Lookahead lookahead) {
  {
    std::lock_guard lock(mutex_);
    lookahead_ = lookahead;
    if (lookahead == Lookahead::Playing)
      goOn();
  }
  wanted_.notify_all();
}

void VideoDecodeThread::seek(double seconds) {
  std::deque<VideoFrame> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(frames_);
    ended_ = false;
    resumeAt_.reset();
    seekTo_ = seconds;
    ++generation_;
  }
  wanted_.notify_all();
}

}  // namespace platform
