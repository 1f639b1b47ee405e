#include "platform/video/MediaInput.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace platform {

namespace {

constexpr int kReadBufferSize = 64 * 1024;
// The demuxers that may read a file: the mp4 and QuickTime family the course's videos are made
// in. Nothing else is probed for, so a playlist or a list of files renamed as a video is not
// a video.
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2";

std::string describe(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

}  // namespace

MediaInput::MediaInput(Bytes bytes) : bytes_(std::move(bytes)), file_(*bytes_) {}

Result<std::unique_ptr<MediaInput>> MediaInput::open(Bytes bytes, AVMediaType type) {
  std::unique_ptr<MediaInput> input(new MediaInput(std::move(bytes)));
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferSize));
  input->io_ = avio_alloc_context(buffer, kReadBufferSize, 0, input.get(), &MediaInput::readPacket,
                                  nullptr, &MediaInput::seekBytes);
  input->format_ = avformat_alloc_context();
  if (!buffer || !input->io_ || !input->format_) {
    if (!input->io_)
      av_free(buffer);
    return Failure{"out of memory"};
  }
  input->format_->pb = input->io_;
  // The file's bytes are all there is to read: no protocol, and any other file or address a
  // demuxer asks for is refused.
  input->format_->io_open = &MediaInput::refuseOpening;
  input->format_->protocol_whitelist = av_strdup("");
  input->format_->format_whitelist = av_strdup(kContainers);
  if (!input->format_->protocol_whitelist || !input->format_->format_whitelist)
    return Failure{"out of memory"};
  // A failed open frees the context and nulls the pointer.
  if (int result = avformat_open_input(&input->format_, nullptr, nullptr, nullptr); result < 0)
    return Failure{"not an mp4 or QuickTime file (" + describe(result) + ")"};
  if (int result = avformat_find_stream_info(input->format_, nullptr); result < 0)
    return Failure{"its streams cannot be read (" + describe(result) + ")"};
  const AVCodec* decoder = nullptr;
  input->streamIndex_ = av_find_best_stream(input->format_, type, -1, -1, &decoder, 0);
  if (input->streamIndex_ < 0 || !decoder)
    return Failure{std::string("it has no ") + av_get_media_type_string(type) +
                   " stream to decode"};
  AVStream* stream = input->stream();
  input->startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  input->codec_.reset(avcodec_alloc_context3(decoder));
  input->packet_.reset(av_packet_alloc());
  if (!input->codec_ || !input->packet_ ||
      avcodec_parameters_to_context(input->codec_.get(), stream->codecpar) < 0 ||
      avcodec_open2(input->codec_.get(), decoder, nullptr) < 0)
    return Failure{std::string("its ") + av_get_media_type_string(type) + " cannot be decoded"};
  return input;
}

MediaInput::~MediaInput() {
  codec_.reset();
  if (format_)
    avformat_close_input(&format_);
  if (io_) {
    // The library may have replaced the buffer it was given.
    av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
}

int MediaInput::readPacket(void* input, std::uint8_t* buffer, int size) {
  const auto read = static_cast<MediaInput*>(input)->file_.read(buffer, size);
  return read > 0 ? static_cast<int>(read) : AVERROR_EOF;
}

int MediaInput::refuseOpening(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

std::int64_t MediaInput::seekBytes(void* input, std::int64_t offset, int whence) {
  auto& file = static_cast<MediaInput*>(input)->file_;
  if (whence == AVSEEK_SIZE)
    return file.size();
  return file.seek(offset, whence & ~AVSEEK_FORCE);
}

double MediaInput::secondsAt(std::int64_t timestamp) const {
  return static_cast<double>(timestamp - startTime_) * av_q2d(stream()->time_base);
}

std::int64_t MediaInput::timestampAt(double seconds) const {
  return startTime_ + static_cast<std::int64_t>(seconds / av_q2d(stream()->time_base));
}

bool MediaInput::decodeNext(AVFrame* frame) {
  for (;;) {
    const int received = avcodec_receive_frame(codec_.get(), frame);
    if (received == 0)
      return true;
    if (received != AVERROR(EAGAIN))
      return false;
    // The decoder wants more data: the stream's next packet, or, past the last one, a flush.
    if (av_read_frame(format_, packet_.get()) < 0) {
      if (draining_)
        return false;
      draining_ = true;
      avcodec_send_packet(codec_.get(), nullptr);
      continue;
    }
    if (packet_->stream_index == streamIndex_) {
      // A broken packet is skipped; the decoder picks up again at the next key frame.
      avcodec_send_packet(codec_.get(), packet_.get());
    }
    av_packet_unref(packet_.get());
  }
}

void MediaInput::seek(double seconds) {
  av_seek_frame(format_, streamIndex_, timestampAt(seconds), AVSEEK_FLAG_BACKWARD);
  avcodec_flush_buffers(codec_.get());
  draining_ = false;
}

}  // namespace platform
