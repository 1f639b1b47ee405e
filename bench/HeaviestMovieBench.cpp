// One frame of the heaviest movie the reader lets through: every drawing-cost bound at its
// limit on each frame, against a full redraw of the busy page in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string>
#include <variant>

#include "bench/BusyPage.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieLimits.h"
#include "platform/movie/MovieReader.h"

namespace {

using namespace platform;
using namespace tiravo::bench;
using Limits = MovieLimits;

constexpr long kWidestLine = 255;

std::string rectangle(int x, int y, int width, int height) {
  const auto n = [](int v) { return std::to_string(v); };
  return "M " + n(x) + " " + n(y) + " L " + n(x + width) + " " + n(y) + " L " + n(x + width) + " " +
         n(y + height) + " L " + n(x) + " " + n(y + height) + " L " + n(x) + " " + n(y);
}

// As many glows as the filter bound lets pass, stacked: each grows the surface the next blurs,
// so many small passes cost more than one wide blur.
std::string heaviestFilters() {
  const long glows = Limits::kFilterCost / (Limits::kFilterPassCost + 1);
  const auto blur =
      std::to_string(std::min(Limits::kFilterCost / glows - Limits::kFilterPassCost, 255L));
  std::string filters;
  for (long i = 0; i < glows; ++i) {
    filters += std::string(i ? "," : "") + R"({"glow": {"blurX": )" + blur + R"(, "blurY": )" +
               blur + R"(, "quality": 1}})";
  }
  return filters;
}

// A mitred zigzag of the widest line across the stage, as many points as the stroke bound lets.
std::string heaviestStroke() {
  std::string path = "M 0 0";
  for (long i = 1; i < Limits::kStrokeCost / kWidestLine; ++i)
    path += " L " + std::to_string(i * 1024 / 400) + " " + std::to_string(i % 2 ? 768 : 0);
  return R"({"line": {"thickness": )" + std::to_string(kWidestLine) +
         R"(, "joints": "miter", "miterLimit": 255}}, {"path": ")" + path + "\"}";
}

// One frame of the loop: the filtered stage-sized shape, the stroke, and small squares, all in
// the frame's own colour, so that every object is built anew on every frame.
std::string frame(const std::string& color) {
  const std::string fill = R"({"fill": {"color": ")" + color + "\"}}";
  std::string place = R"({"depth": 0, "shape": [)" + fill + R"(, {"path": ")" +
                      rectangle(0, 0, 1024, 768) + R"("}, {"endFill": true}], "filters": [)" +
                      heaviestFilters() + "]}";
  place += R"(, {"depth": 1, "shape": [)" + heaviestStroke() + "]}";
  for (long i = 2; i < Limits::kObjectsRebuiltPerFrame; ++i) {
    place += R"(, {"depth": )" + std::to_string(i) + R"(, "shape": [)" + fill + R"(, {"path": ")" +
             rectangle(static_cast<int>(i * 13 % 1004), static_cast<int>(i * 7 % 748), 20, 20) +
             R"("}, {"endFill": true}]})";
  }
  return R"({"place": [)" + place + "]}";
}

std::string heaviestMovie() {
  return R"({"version": 1, "root": "Main", "symbols": {"Main": {"frames": [)" + frame("#3366CC") +
         "," + frame("#CC6633") + "]}}}";
}

void BM_HeaviestMovieFrame(benchmark::State& state) {
  HeadlessHost host;
  host.loop().setRenderHook(nullptr);
  const std::string text = heaviestMovie();
  auto read =
      MovieReader::read(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                        "heaviest.movie", {});
  if (auto* error = std::get_if<MovieError>(&read)) {
    state.SkipWithError(error->message().c_str());
    return;
  }
  auto movie = Movie::build(std::get<MovieData>(read), "app:/heaviest.movie");
  host.stage().addChild(movie->makeMain());
  Renderer& renderer = host.renderer();
  renderer.renderFrame();
  for (auto _ : state) {
    host.advanceFrames(1);
    renderer.invalidate();
    renderer.renderFrame();
  }
  state.counters["pixels"] = static_cast<double>(renderer.pixelsRasterised());
}
BENCHMARK(BM_HeaviestMovieFrame)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FullRedrawBusyPage)->Unit(benchmark::kMillisecond);

}  // namespace
