// Sound and video costs. Mixing 16 channels for one second of audio (the budget is 1 % of that
// second), against a plain sum of the same samples; and decoding and converting one 1,024 x 768
// picture (the budget is 8 ms median), against copying its pixels once.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundData.h"
#include "platform/time/TaskQueue.h"
#include "platform/video/VideoDecoder.h"

namespace {

using namespace platform;

constexpr int kChannels = 16;

// One second of a tone, loud enough that sixteen of them saturate now and then.
std::shared_ptr<const SoundData> secondOfTone(const AudioFormat& format) {
  auto sound = std::make_shared<SoundData>();
  sound->format = format;
  for (int frame = 0; frame < format.rate; ++frame) {
    const auto sample = static_cast<std::int16_t>(8000 * std::sin(frame * 0.0627));
    sound->samples.insert(sound->samples.end(), static_cast<std::size_t>(format.channels), sample);
  }
  return sound;
}

void BM_MixSixteenChannels(benchmark::State& state) {
  TaskQueue tasks(nullptr);
  Mixer mixer(tasks);
  const AudioFormat& format = mixer.format();
  const auto tone = secondOfTone(format);
  std::vector<std::int16_t> out(tone->samples.size());
  for (auto _ : state) {
    state.PauseTiming();
    mixer.stopAll();
    for (int i = 0; i < kChannels; ++i)
      mixer.play(tone, 0, 0.8);
    state.ResumeTiming();
    mixer.mix(out.data(), format.rate);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixSixteenChannels)->Unit(benchmark::kMillisecond);

// The baseline: the same samples added up, without volumes or saturation.
void BM_MixSixteenChannelsBaseline(benchmark::State& state) {
  const auto tone = secondOfTone(AudioFormat{});
  std::vector<std::int32_t> sums(tone->samples.size());
  for (auto _ : state) {
    std::fill(sums.begin(), sums.end(), 0);
    for (int channel = 0; channel < kChannels; ++channel) {
      for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i] += tone->samples[i];
    }
    benchmark::DoNotOptimize(sums.data());
  }
}
BENCHMARK(BM_MixSixteenChannelsBaseline)->Unit(benchmark::kMillisecond);

// Two seconds at 1,024 x 768, made by the build.
std::shared_ptr<const std::vector<std::uint8_t>> stageSizedVideo() {
  std::ifstream file(TIRAVO_VIDEO_FIXTURES "/stage.mp4", std::ios::binary);
  return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(file),
                                                           std::istreambuf_iterator<char>());
}

// One picture per iteration, going back to the start at the end; the median of the pictures
// is reported beside the mean, since key frames cost more than the others.
void BM_DecodeVideoFrame(benchmark::State& state) {
  auto opened = VideoDecoder::open(stageSizedVideo());
  if (!opened) {
    state.SkipWithError(opened.error().c_str());
    return;
  }
  auto& decoder = *opened;
  std::vector<double> pictureMs;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto frame = decoder->nextFrame();
    if (!frame) {
      decoder->seek(0);
      frame = decoder->nextFrame();
    }
    benchmark::DoNotOptimize(frame->pixels.get());
    pictureMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::nth_element(pictureMs.begin(), pictureMs.begin() + pictureMs.size() / 2, pictureMs.end());
  state.counters["median_ms"] = pictureMs[pictureMs.size() / 2];
  state.counters["width"] = decoder->width();
  state.counters["height"] = decoder->height();
}
BENCHMARK(BM_DecodeVideoFrame)->Unit(benchmark::kMillisecond);

// The baseline: the converted picture's pixels copied once.
void BM_DecodeVideoFrameBaseline(benchmark::State& state) {
  const std::size_t bytes = 1024 * 768 * 4;
  std::vector<std::uint8_t> from(bytes, 0x5A);
  std::vector<std::uint8_t> to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_DecodeVideoFrameBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
