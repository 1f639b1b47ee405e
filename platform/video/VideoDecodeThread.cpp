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
  // The time of the last picture decoded, where a decoder let go of while holding still
  // takes up again.
  std::optional<double> decodedUntil;
  for (;;) {
    std::optional<double> seekTo;
    {
      std::unique_lock lock(mutex_);
      const auto wanted = [this] {
        const std::size_t ahead =
            lookahead_ == Lookahead::Playing ? kFramesAhead : kFramesAheadHolding;
        return stopping_ || seekTo_ || (!ended_ && frames_.size() < ahead);
      };
      // A stream holding still with its picture ahead decoded may hold still for long (a
      // finished video stays paused at its start): the codec's pictures and state go, and
      // their memory back to the system, until decoding goes on.
      if (!wanted() && decoder && lookahead_ == Lookahead::Holding) {
        lock.unlock();
        decoder.reset();
        malloc_trim(0);
        lock.lock();
      }
      wanted_.wait(lock, wanted);
      if (stopping_)
        return;
      seekTo = std::exchange(seekTo_, std::nullopt);
      generation = generation_;
    }
    if (!decoder)
      decoder = reopen(seekTo ? std::nullopt : decodedUntil);
    if (seekTo && decoder)
      decoder->seek(*seekTo);
    auto frame = decoder ? decoder->nextFrame() : std::nullopt;
    std::lock_guard lock(mutex_);
    if (generation != generation_)
      continue;
    if (frame) {
      decodedUntil = frame->time;
      frames_.push_back(std::move(*frame));
    } else {
      ended_ = true;
    }
    decoded_.notify_all();
  }
}

std::unique_ptr<VideoDecoder> VideoDecodeThread::reopen(std::optional<double> after) {
  // The bytes opened once before, so they open again.
  auto opened = VideoDecoder::open(bytes_);
  if (!opened)
    return nullptr;
  auto decoder = std::move(*opened);
  if (after)
    decoder->seekAfter(*after);
  return decoder;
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
  return due;
}

void VideoDecodeThread::setLookahead(Lookahead lookahead) {
  {
    std::lock_guard lock(mutex_);
    lookahead_ = lookahead;
  }
  wanted_.notify_all();
}

void VideoDecodeThread::seek(double seconds) {
  std::deque<VideoFrame> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(frames_);
    ended_ = false;
    seekTo_ = seconds;
    ++generation_;
  }
  wanted_.notify_all();
}

}  // namespace platform
