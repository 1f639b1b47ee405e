/*
 * Decodes a sound file held in memory, chunk by chunk: libsndfile reads floats through the
 * callbacks below, an SDL audio stream converts them to 16-bit samples at the wanted rate and
 * layout, and drain appends what is ready to the result. The header is checked before any samples
 * are read, and the frames read are counted against the same length. At the end, silence flushes
 * the resampler and the result is cut to its computed length. Each failure returns a message with
 * the sound's name, and no partial sound.
 */
#include "platform/audio/SoundDecoder.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/MemoryFile.h"

namespace platform {

namespace {

// libsndfile reads the file's bytes from memory through these.
sf_count_t fileLength(void* file) {
  return static_cast<MemoryFile*>(file)->size();
}
sf_count_t fileSeek(sf_count_t offset, int whence, void* file) {
  return static_cast<MemoryFile*>(file)->seek(offset, whence);
}
sf_count_t fileRead(void* out, sf_count_t count, void* file) {
  return static_cast<MemoryFile*>(file)->read(out, count);
}
// The file is opened for reading only, so a write reports that nothing was written.
sf_count_t fileWrite(const void*, sf_count_t, void*) {
  return 0;
}
sf_count_t fileTell(void* file) {
  return static_cast<MemoryFile*>(file)->offset();
}

struct CloseSoundFile {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
struct FreeAudioStream {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// Frames read and converted at a time: the file's samples never sit in memory whole.
constexpr sf_count_t kChunkFrames = 16384;

Failure failure(std::string_view name, const std::string& reason) {
  return {"Cannot decode sound \"" + std::string(name) + "\": " + reason};
}

std::string maxLength() {
  return "the " + std::to_string(SoundDecoder::kMaxMinutes) + " minutes a sound may last";
}

// What the header says, against the bounds; nothing when it is within them.
std::optional<std::string> outOfBounds(const SF_INFO& info) {
  if (info.channels < SoundDecoder::kMinChannels || info.channels > SoundDecoder::kMaxChannels)
    return "it has " + std::to_string(info.channels) + " channels; a sound may have " +
           std::to_string(SoundDecoder::kMinChannels) + " to " +
           std::to_string(SoundDecoder::kMaxChannels);
  if (info.samplerate < SoundDecoder::kMinRate || info.samplerate > SoundDecoder::kMaxRate)
    return "its rate is " + std::to_string(info.samplerate) + " Hz; a sound may be " +
           std::to_string(SoundDecoder::kMinRate / 1000) + " to " +
           std::to_string(SoundDecoder::kMaxRate / 1000) + " kHz";
  // At 44,100 Hz, 15 minutes come to 39,690,000 frames.
  const std::int64_t maxFrames = std::int64_t{SoundDecoder::kMaxMinutes} * 60 * info.samplerate;
  if (info.frames > maxFrames)
    return "its header says it lasts " + std::to_string(info.frames / info.samplerate) +
           " seconds, more than " + maxLength();
  return std::nullopt;
}

// Takes what the stream has converted so far onto the end of `samples`; false on an error.
bool drain(SDL_AudioStream* stream, std::vector<std::int16_t>& samples) {
  const int available = SDL_AudioStreamAvailable(stream);
  // Nothing available is normal, as the resampler may still be holding input back; only a negative
  // count is an error.
  if (available <= 0)
    return available == 0;
  const auto size = samples.size();
  // Grown by what the stream reports, so 4,096 bytes make room for 2,048 samples, then trimmed
  // below to what it delivered.
  samples.resize(size + static_cast<std::size_t>(available) / sizeof(std::int16_t));
  const int got = SDL_AudioStreamGet(stream, samples.data() + size, available);
  if (got < 0)
    return false;
  samples.resize(size + static_cast<std::size_t>(got) / sizeof(std::int16_t));
  return true;
}

}  // namespace

Result<std::shared_ptr<const SoundData>> SoundDecoder::decode(std::span<const std::uint8_t> bytes,
                                                              std::string_view name,
                                                              const AudioFormat& format) {
  if (static_cast<std::int64_t>(bytes.size()) > kMaxFileBytes)
    return failure(name, "it is " + std::to_string(bytes.size()) +
                             " bytes; a sound file may be at most " +
                             std::to_string(kMaxFileBytes / 1024 / 1024) + " MiB");
  // Declared before `file` and so destroyed after it: libsndfile keeps a pointer to this until the
  // file is closed.
  MemoryFile memory(bytes);
  SF_VIRTUAL_IO io{&fileLength, &fileSeek, &fileRead, &fileWrite, &fileTell};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, CloseSoundFile> file(sf_open_virtual(&io, SFM_READ, &info, &memory));
  // There is no handle to ask after a failed open; libsndfile gives that error for null.
  if (!file)
    return failure(name, sf_strerror(nullptr));
  // This must come before the stream is made: it ensures a rate above zero for the divisions below
  // and a channel count that fits in a Uint8.
  if (auto reason = outOfBounds(info))
    return failure(name, *reason);

  std::unique_ptr<SDL_AudioStream, FreeAudioStream> stream(
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate,
                         AUDIO_S16SYS, static_cast<Uint8>(format.channels), format.rate));
  if (!stream)
    return failure(name, std::string("its rate or layout cannot be converted: ") + SDL_GetError());
  auto put = [&](const float* in, sf_count_t frames) {
    // SDL counts bytes in an int. The largest chunk, 16,384 frames of 8 channels of 4-byte floats,
    // is 524,288 bytes, well within range.
    return SDL_AudioStreamPut(stream.get(), in,
                              static_cast<int>(frames * info.channels * sizeof(float))) == 0;
  };

  // Read until the end rather than trusting the frame count, which some mp3s only estimate,
  // and stop at the bound whatever the header said.
  const std::int64_t maxFrames = std::int64_t{kMaxMinutes} * 60 * info.samplerate;
  auto data = std::make_shared<SoundData>();
  data->format = format;
  // The header's count only sizes the reservation, with a tenth of a second spare for the silence
  // added at the end. For 480,000 frames at 48,000 Hz converted to 44,100 Hz, that is 441,000 +
  // 4,410 frames, times the channels.
  if (info.frames > 0)
    data->samples.reserve(static_cast<std::size_t>(
        (static_cast<double>(info.frames) * format.rate / info.samplerate + format.rate / 10) *
        format.channels));
  std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
  std::int64_t frames = 0;
  for (;;) {
    const sf_count_t read = sf_readf_float(file.get(), chunk.data(), kChunkFrames);
    if (read <= 0)
      break;
    frames += read;
    // Tested before the chunk is converted, so the result never grows by a chunk that crosses the
    // bound.
    if (frames > maxFrames)
      return failure(name, "its samples go on past " + maxLength());
    if (!put(chunk.data(), read) || !drain(stream.get(), data->samples))
      return failure(name, std::string("converting it failed: ") + SDL_GetError());
    // libsndfile returns fewer frames than asked for only at the end or on an error, which is told
    // apart after the loop.
    if (read < kChunkFrames)
      break;
  }
  if (sf_error(file.get()) != SF_ERR_NO_ERROR)
    return failure(name, std::string("reading its samples failed: ") + sf_strerror(file.get()));
  if (frames == 0)
    return failure(name, "it holds no samples");

  // The resampler keeps the last few milliseconds back even when flushed: a tenth of a second
  // of silence pushes them through, and is cut off again below.
  const std::vector<float> silence(static_cast<std::size_t>(info.samplerate / 10 * info.channels));
  // The count is in frames: 4,410 for a file at 44,100 Hz, whatever its channels.
  if (!put(silence.data(), info.samplerate / 10) || SDL_AudioStreamFlush(stream.get()) != 0 ||
      !drain(stream.get(), data->samples))
    return failure(name, std::string("converting it failed: ") + SDL_GetError());
  const auto convertedFrames = static_cast<std::size_t>(
      std::llround(static_cast<double>(frames) * format.rate / info.samplerate));
  // The length comes from the frames read, not the header: 48,000 frames at 48,000 Hz become
  // 44,100 at 44,100 Hz. Taking the smaller size keeps resize from padding the end with zeros when
  // the stream gave less.
  data->samples.resize(
      std::min(data->samples.size(), convertedFrames * static_cast<std::size_t>(format.channels)));
  // A very short sound can round to nothing: one frame at 192,000 Hz is 0.23 of a frame at 44,100
  // Hz.
  if (data->samples.empty())
    return failure(name, "it holds no samples");
  return std::shared_ptr<const SoundData>(std::move(data));
}

}  // namespace platform
