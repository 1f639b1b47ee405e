#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/SoundData.h"
#include "platform/time/DecoderPacing.h"
#include "platform/video/Forward.h"
#include "platform/video/MediaInput.h"
#include "platform/video/VideoFrame.h"

namespace platform {

// Decodes a video ahead of playback on a thread of its own, into a short queue the main thread
// takes pictures from. The thread touches nothing but its decoders and the queue; pictures and
// the sound track pass to the main thread through it.
class VideoDecodeThread {
 public:
  enum class Opening { Pending, Open, Failed };

  // What opening the file found out.
  struct Media {
    double duration = 0;
    double frameDuration = 0;
    int width = 0;
    int height = 0;
    // The whole sound track in the mixer's format; null when there is none.
    std::shared_ptr<const SoundData> sound;
  };

  // The pictures due at a time.
  struct Due {
    // The newest picture at or before the time, when one arrived since the last call.
    std::optional<VideoFrame> frame;
    // When the next decoded picture shows, if one is decoded.
    std::optional<double> nextTime;
    // Every picture up to the end of the stream has been handed over.
    bool ended = false;
    // A wait ran out of patience before the decoder caught up.
    bool late = false;
  };

  // Starts decoding `bytes` at once; the sound track is decoded for `soundFormat`.
  VideoDecodeThread(MediaInput::Bytes bytes, AudioFormat soundFormat);
  // Stops the thread and waits for it.
  ~VideoDecodeThread();
  VideoDecodeThread(const VideoDecodeThread&) = delete;
  VideoDecodeThread& operator=(const VideoDecodeThread&) = delete;

  // Main thread. How opening went; waiting for the decoder, blocks until it is known (at most
  // `patience`).
  Opening opening(DecoderPacing pacing);
  // Valid once the opening is Open.
  const Media& media() const { return media_; }
  // Why the file cannot be played, once the opening has Failed.
  const std::string& failure() const { return failure_; }

  // Main thread. Hands over the pictures due at `time`, dropping older ones unseen. Waiting for
  // the decoder, blocks (at most `patience`) until the picture after `time` or the end is
  // decoded, so that what shows follows a virtual clock exactly.
  Due take(double time, DecoderPacing pacing);
  // Main thread. Decoding starts again at `seconds`; pictures decoded before are dropped.
  void seek(double seconds);
  // How far the thread decodes ahead: a few pictures while the stream plays, to ride out a
  // slow one; one while it holds still, so that a paused stream keeps little memory.
  enum class Lookahead { Playing, Holding };
  void setLookahead(Lookahead lookahead);

  // Longest wait for the decoder before giving up on it; only a broken decoder takes as long.
  static constexpr std::chrono::seconds patience{10};

 private:
  void run();
  // A decoder of the same bytes, going on after the picture at `after` when given; null if
  // they no longer open.
  std::unique_ptr<VideoDecoder> reopen(std::optional<double> after);

  const MediaInput::Bytes bytes_;
  const AudioFormat soundFormat_;

  std::mutex mutex_;
  // The main thread waits on `decoded_`, the decoding thread on `wanted_`.
  std::condition_variable decoded_;
  std::condition_variable wanted_;
  Opening opening_ = Opening::Pending;
  Media media_;
  std::string failure_;
  std::deque<VideoFrame> frames_;
  Lookahead lookahead_ = Lookahead::Playing;
  bool ended_ = false;
  std::optional<double> seekTo_;
  // Bumped by every seek, so a picture decoded across one is dropped.
  unsigned generation_ = 0;
  bool stopping_ = false;

  std::thread thread_;
};

}  // namespace platform
