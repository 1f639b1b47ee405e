#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MemoryFile.h"
#include "platform/base/Result.h"
#include "platform/video/FfmpegHandles.h"

namespace platform {

// A media file's bytes opened by libavformat, read from memory, with the decoder of one of
// its streams.
class MediaInput {
 public:
  using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

  // The file's best stream of `type` ready to decode, or the reason it cannot be: the bytes
  // are no file of the containers the course uses (the mp4 and QuickTime family), or hold no
  // such stream that can be decoded. Only the bytes are read: a container that would open
  // other files or addresses (a playlist, a list of files) is refused.
  static Result<std::unique_ptr<MediaInput>> open(Bytes bytes, AVMediaType type);
  ~MediaInput();
  MediaInput(const MediaInput&) = delete;
  MediaInput& operator=(const MediaInput&) = delete;

  AVFormatContext* format() const { return format_; }
  AVStream* stream() const { return format_->streams[streamIndex_]; }
  AVCodecContext* codec() const { return codec_.get(); }

  // Seconds from the start of the stream of a timestamp in the stream's time base.
  double secondsAt(std::int64_t timestamp) const;
  // The timestamp of a time in seconds from the start of the stream.
  std::int64_t timestampAt(double seconds) const;

  // Decodes the stream's next frame into `frame`: false at the end of the stream, or when the
  // data is broken beyond what the decoder skips.
  bool decodeNext(AVFrame* frame);
  // Goes to the last key frame at or before `seconds`; decoding starts again from there.
  void seek(double seconds);

 private:
  explicit MediaInput(Bytes bytes);

  static int readPacket(void* input, std::uint8_t* buffer, int size);
  static int refuseOpening(AVFormatContext* format, AVIOContext** io, const char* address,
                           int flags, AVDictionary** options);
  static std::int64_t seekBytes(void* input, std::int64_t offset, int whence);

  Bytes bytes_;
  MemoryFile file_;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
  int streamIndex_ = -1;
  std::int64_t startTime_ = 0;
  CodecContext codec_;
  PacketPointer packet_;
  bool draining_ = false;
};

}  // namespace platform
