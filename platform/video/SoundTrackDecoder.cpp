/*
 * Turns the audio stream of a media file into one block of interleaved 16-bit samples at the
 * caller's rate and channel count. MediaInput yields decoded frames, each goes through one
 * resampler onto the end of the sample list, and a final call without a frame fetches what the
 * resampler still holds. Failure to open, set up or convert gives null.
 */
#include "platform/video/SoundTrackDecoder.h"

#include <algorithm>
#include <string>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace platform {

namespace {

// Converts into the end of `samples`; false when the resampler fails. A null frame drains
// what the resampler holds back.
bool appendConverted(SwrContext* resampler, const AVFrame* frame, int channels,
                     std::vector<std::int16_t>& samples) {
  const int inputFrames = frame ? frame->nb_samples : 0;
  // An upper bound that includes samples held back from earlier frames.
  const int room = swr_get_out_samples(resampler, inputFrames);
  if (room < 0)
    return false;
  const auto size = samples.size();
  samples.resize(size + static_cast<std::size_t>(room * channels));
  auto* target = reinterpret_cast<std::uint8_t*>(samples.data() + size);
  const int converted = swr_convert(
      resampler, &target, room,
      frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, inputFrames);
  // Cuts the list to what was really written. With 2 channels, room for 1200 and 1100 converted,
  // it grows by 2400 values and keeps 2200; on failure it returns to its old size.
  samples.resize(size + static_cast<std::size_t>(std::max(converted, 0) * channels));
  return converted >= 0;
}

}  // namespace

std::shared_ptr<const SoundData> SoundTrackDecoder::decode(MediaInput::Bytes bytes,
                                                           const AudioFormat& format) {
  auto opened = MediaInput::open(std::move(bytes), AVMEDIA_TYPE_AUDIO);
  if (!opened)
    return nullptr;
  auto& input = *opened;
  AVChannelLayout layout;
  av_channel_layout_default(&layout, format.channels);
  SwrContext* made = nullptr;
  AVCodecContext* codec = input->codec();
  if (swr_alloc_set_opts2(&made, &layout, AV_SAMPLE_FMT_S16, format.rate, &codec->ch_layout,
                          codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0)
    return nullptr;
  // Takes ownership before swr_init, so a failure there still frees the resampler.
  ResamplerPointer resampler(made);
  if (swr_init(resampler.get()) < 0)
    return nullptr;

  auto sound = std::make_shared<SoundData>();
  sound->format = format;
  FramePointer frame(av_frame_alloc());
  // Broken data ends this loop just as the end of the stream does, and what was decoded until then
  // is kept.
  while (input->decodeNext(frame.get())) {
    const bool converted =
        appendConverted(resampler.get(), frame.get(), format.channels, sound->samples);
    av_frame_unref(frame.get());
    if (!converted)
      return nullptr;
  }
  // Without this drain the last samples of the track would be lost. A track that yields no samples
  // counts as none.
  if (!appendConverted(resampler.get(), nullptr, format.channels, sound->samples) ||
      sound->samples.empty())
    return nullptr;
  return sound;
}

}  // namespace platform
