/*
 * Turns a video file's bytes into timed, opaque pictures, one for each successful nextFrame call.
 * A decoder exists only after open has found a stream of acceptable size; nextFrame then pulls
 * frames from the input, works out when each shows and converts the one to return. Seeking moves
 * the input and sets the limits skipUntil_ and dropThrough_, which later nextFrame calls apply by
 * discarding pictures until one passes both.
 */
#include "platform/video/VideoDecoder.h"

#include <cairo.h>

namespace platform {

namespace {

// Timestamps of pictures a seek lands on are compared with some slack for rounding.
constexpr double kTimeSlack = 1e-6;
constexpr double kFallbackFrameRate = 24;

}  // namespace

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::open(MediaInput::Bytes bytes) {
  auto input = MediaInput::open(std::move(bytes), AVMEDIA_TYPE_VIDEO);
  if (!input)
    return Failure{input.error()};
  const int width = (*input)->codec()->width;
  const int height = (*input)->codec()->height;
  if (width <= 0 || height <= 0)
    return Failure{"its pictures have no size"};
  if (width > kMaxSide || height > kMaxSide)
    return Failure{"its pictures are " + std::to_string(width) + " x " + std::to_string(height) +
                   "; a video may be at most " + std::to_string(kMaxSide) + " x " +
                   std::to_string(kMaxSide)};
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(*input)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<MediaInput> input)
    : input_(std::move(input)), frame_(av_frame_alloc()), skipped_(av_frame_alloc()) {
  // Both parts of a rate must be positive before it is inverted. A rate of 25/1 gives 0.04 seconds
  // a picture; when neither rate is usable, 1/24 stands in.
  AVRational rate = input_->stream()->avg_frame_rate;
  if (rate.num <= 0 || rate.den <= 0)
    rate = input_->stream()->r_frame_rate;
  frameDuration_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1 / kFallbackFrameRate;
}

double VideoDecoder::duration() const {
  const auto* format = input_->format();
  // The container counts in AV_TIME_BASE units, the stream in its own time base: 450,000 ticks of
  // 1/90,000 are 5 seconds.
  if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
    return static_cast<double>(format->duration) / AV_TIME_BASE;
  const auto* stream = input_->stream();
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
    return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  return 0;
}

std::optional<VideoFrame> VideoDecoder::nextFrame() {
  while (input_->decodeNext(frame_.get())) {
    // A stream that changes its size on the way is held to the same bound.
    if (frame_->width > kMaxSide || frame_->height > kMaxSide) {
      av_frame_unref(frame_.get());
      continue;
    }
    const std::int64_t timestamp = frame_->best_effort_timestamp;
    lastTime_ =
        timestamp == AV_NOPTS_VALUE ? lastTime_ + frameDuration_ : input_->secondsAt(timestamp);
    // At 0.04 seconds a picture, a seek to 1.0 skips the one at 0.96, which ends at 1.0, and shows
    // the one at 1.0. The move keeps only the latest skipped picture, unconverted.
    if (skipUntil_ && lastTime_ + frameDuration_ <= *skipUntil_ + kTimeSlack) {
      av_frame_unref(skipped_.get());
      av_frame_move_ref(skipped_.get(), frame_.get());
      skippedTime_ = lastTime_;
      continue;
    }
    skipUntil_.reset();
    // After seekAfter(1.0) the picture at 1.0 passes the skip above and is dropped here. Since
    // skipUntil_ is already cleared, the fallback below the loop cannot return a picture handed
    // over before.
    if (dropThrough_ && lastTime_ <= *dropThrough_ + kTimeSlack) {
      av_frame_unref(frame_.get());
      continue;
    }
    dropThrough_.reset();
    auto picture = convert(*frame_, lastTime_);
    av_frame_unref(frame_.get());
    return picture;
  }
  // A seek at or past the end lands on the last picture.
  if (skipUntil_ && skipped_->data[0]) {
    skipUntil_.reset();
    auto picture = convert(*skipped_, skippedTime_);
    av_frame_unref(skipped_.get());
    return picture;
  }
  return std::nullopt;
}

void VideoDecoder::seek(double seconds) {
  input_->seek(seconds);
  skipUntil_ = seconds;
  dropThrough_.reset();
  av_frame_unref(skipped_.get());
}

void VideoDecoder::seekAfter(double seconds) {
  seek(seconds);
  // Set after seek, which clears it.
  dropThrough_ = seconds;
}

VideoFrame VideoDecoder::convert(const AVFrame& frame, double time) {
  // The call reuses the old context or frees it for a new one when size or format changes, so
  // ownership is released to it first.
  scaler_.reset(sws_getCachedContext(
      scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
  auto pixels = std::make_shared<PixelBlock>(frame.width, frame.height, false);
  cairo_surface_t* surface = pixels->surface();
  if (scaler_ && surface) {
    // Cairo needs the flush before its pixels are written directly, and the dirty mark afterwards.
    cairo_surface_flush(surface);
    std::uint8_t* target[4] = {cairo_image_surface_get_data(surface), nullptr, nullptr, nullptr};
    int stride[4] = {cairo_image_surface_get_stride(surface), 0, 0, 0};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, target, stride);
    cairo_surface_mark_dirty(surface);
  }
  return {time, frameDuration_, std::move(pixels)};
}

}  // namespace platform
