/*
 * Ties each FFmpeg object to a unique_ptr whose deleter calls the library's matching free
 * function, so early returns release it. An empty handle calls no deleter.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace platform {

// Owning handles for the FFmpeg objects the decoders keep.
struct FreeCodecContext {
  // The library takes the address of a pointer and nulls it; here that is just the local
  // parameter, as the unique_ptr is already letting go.
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FreeFrame {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct FreePacket {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FreeScaler {
  // Unlike the others, this function takes the pointer itself.
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct FreeResampler {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using CodecContext = std::unique_ptr<AVCodecContext, FreeCodecContext>;
using FramePointer = std::unique_ptr<AVFrame, FreeFrame>;
using PacketPointer = std::unique_ptr<AVPacket, FreePacket>;
using ScalerPointer = std::unique_ptr<SwsContext, FreeScaler>;
using ResamplerPointer = std::unique_ptr<SwrContext, FreeResampler>;

}  // namespace platform
