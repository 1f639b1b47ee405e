#include "platform/audio/SoundDecoder.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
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

DecodedSound failure(std::string_view name, const std::string& reason) {
  return {nullptr, "Cannot decode sound \"" + std::string(name) + "\": " + reason};
}

// Interleaved float samples at the file's rate and layout, into the mixer's format.
DecodedSound convert(std::vector<float> samples, const SF_INFO& info, std::string_view name,
                     const AudioFormat& format) {
  const auto frames = static_cast<std::int64_t>(samples.size()) / info.channels;
  const auto convertedFrames = static_cast<std::size_t>(
      std::llround(static_cast<double>(frames) * format.rate / info.samplerate));
  // The resampler keeps the last few milliseconds back even when flushed: a tenth of a second
  // of silence pushes them through, and is cut off again below.
  samples.resize(samples.size() + static_cast<std::size_t>(info.samplerate / 10 * info.channels));
  std::unique_ptr<SDL_AudioStream, FreeAudioStream> stream(
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate,
                         AUDIO_S16SYS, static_cast<Uint8>(format.channels), format.rate));
  if (!stream)
    return failure(name, std::string("its rate or layout cannot be converted: ") + SDL_GetError());
  const auto bytes = static_cast<int>(samples.size() * sizeof(float));
  if (SDL_AudioStreamPut(stream.get(), samples.data(), bytes) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0)
    return failure(name, std::string("converting it failed: ") + SDL_GetError());
  auto data = std::make_shared<SoundData>();
  data->format = format;
  data->samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) /
                       sizeof(std::int16_t));
  const int got = SDL_AudioStreamGet(stream.get(), data->samples.data(),
                                     static_cast<int>(data->samples.size() * sizeof(std::int16_t)));
  if (got < 0)
    return failure(name, std::string("converting it failed: ") + SDL_GetError());
  const auto gotFrames = static_cast<std::size_t>(got) / sizeof(std::int16_t) /
                         static_cast<std::size_t>(format.channels);
  data->samples.resize(std::min(gotFrames, convertedFrames) *
                       static_cast<std::size_t>(format.channels));
  if (data->samples.empty())
    return failure(name, "it holds no samples");
  return {std::move(data), {}};
}

}  // namespace

DecodedSound SoundDecoder::decode(std::span<const std::uint8_t> bytes, std::string_view name,
                                  const AudioFormat& format) {
  MemoryFile memory(bytes);
  SF_VIRTUAL_IO io{&fileLength, &fileSeek, &fileRead, &fileWrite, &fileTell};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, CloseSoundFile> file(sf_open_virtual(&io, SFM_READ, &info, &memory));
  if (!file)
    return failure(name, sf_strerror(nullptr));
  if (info.channels <= 0)
    return failure(name, "it holds no samples");

  // Read until the end rather than trusting the frame count, which some mp3s only estimate.
  constexpr sf_count_t kChunkFrames = 16384;
  std::vector<float> samples;
  for (;;) {
    const auto size = samples.size();
    samples.resize(size + static_cast<std::size_t>(kChunkFrames * info.channels));
    const sf_count_t read = sf_readf_float(file.get(), samples.data() + size, kChunkFrames);
    samples.resize(size + static_cast<std::size_t>(std::max<sf_count_t>(read, 0) * info.channels));
    if (read < kChunkFrames)
      break;
  }
  if (sf_error(file.get()) != SF_ERR_NO_ERROR)
    return failure(name, std::string("reading its samples failed: ") + sf_strerror(file.get()));
  if (samples.empty())
    return failure(name, "it holds no samples");
  return convert(std::move(samples), info, name, format);
}

}  // namespace platform
