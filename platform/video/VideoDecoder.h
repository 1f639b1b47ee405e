#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Result.h"
#include "platform/video/FfmpegHandles.h"
#include "platform/video/MediaInput.h"
#include "platform/video/VideoFrame.h"

namespace platform {

// Decodes a video file's pictures in the order they show and converts each into an opaque
// pixel block the renderer draws directly. Used by one thread at a time.
class VideoDecoder {
 public:
  // Pictures larger than this on either side are refused: a picture's memory grows with its
  // area, and the stage is 1,024 x 768.
  static constexpr int kMaxSide = 2048;

  // The decoder, or the reason there is none: the bytes hold no video stream FFmpeg decodes,
  // or its pictures have no size or are larger than the bound.
  static Result<std::unique_ptr<VideoDecoder>> open(MediaInput::Bytes bytes);

  int width() const { return input_->codec()->width; }
  int height() const { return input_->codec()->height; }
  // Seconds, from the file's metadata; 0 when it says nothing.
  double duration() const;
  // How long each picture shows, from the stream's frame rate.
  double frameDuration() const { return frameDuration_; }

  // The next picture; nothing at the end of the stream.
  std::optional<VideoFrame> nextFrame();
  // Moves so that the next picture is the one showing at `seconds` (the last one when that
  // is at or past the end).
  void seek(double seconds);
  // Moves so that the next picture is the one after the picture at `seconds`: a decoder
  // opened again goes on where another left off.
  void seekAfter(double seconds);

 private:
  explicit VideoDecoder(std::unique_ptr<MediaInput> input);

  VideoFrame convert(const AVFrame& frame, double time);

  std::unique_ptr<MediaInput> input_;
  FramePointer frame_;
  ScalerPointer scaler_;
  double frameDuration_;
  double lastTime_ = 0;
  // After a seek: pictures that end before this are decoded but not shown; the last of them
  // is kept for a seek past the end.
  std::optional<double> skipUntil_;
  FramePointer skipped_;
  double skippedTime_ = 0;
  // After seekAfter: pictures at or before this were handed over by the decoder before.
  std::optional<double> dropThrough_;
};

}  // namespace platform
