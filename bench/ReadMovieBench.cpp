// Reading and building a content-sized movie: 2,000 placements (about 1 MB of JSON) in 40
// symbols that the root places, read, checked, built into timelines and made into the main
// object with all its children; against the reader's JSON parse of the same bytes alone, in
// the same run.

#include <benchmark/benchmark.h>

#include <span>
#include <string>

#include "platform/host/HeadlessHost.h"
#include "platform/movie/JsonTree.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieReader.h"

namespace {

using namespace platform;

constexpr int kSymbols = 40;
constexpr int kPlacementsPerSymbol = 50;

// Appends the pieces (GCC 12 misreads chains of `"..." + std::string` as overlapping copies).
void append(std::string& out, std::initializer_list<std::string_view> pieces) {
  for (auto piece : pieces)
    out.append(piece);
}

std::string number(int value) {
  return std::to_string(value);
}

// A stroke of 14 quadratic curves, like a traced letter's path.
std::string strokePath(int seed) {
  std::string path;
  append(path, {"M ", number(seed % 97), " ", number(seed % 89)});
  for (int i = 1; i <= 14; ++i) {
    append(path, {" Q ", number((seed + i * 7) % 500), ".25 ", number((seed + i * 11) % 400), ".5 ",
                  number((seed + i * 13) % 500), ".75 ", number((seed + i * 17) % 400), ".125"});
  }
  return path;
}

void appendPlacement(std::string& out, int depth, int seed) {
  if (seed % 5 == 4) {
    append(out, {R"({"depth": )", number(depth), R"(, "name": "label)", number(seed), R"(", "x": )",
                 number(seed % 900), R"(, "y": 12.5, "text": {"text": "Ant )", number(seed),
                 R"(", "font": "Andika", "size": 28, "color": "#333333", "width": 220, )",
                 R"("height": 40}})"});
    return;
  }
  append(out, {R"({"depth": )", number(depth), R"(, "x": )", number(seed % 900), R"(, "y": )",
               number(seed % 700), R"(, "scale": 0.8, "rotation": 15, "alpha": 0.9, "shape": [)",
               R"({"line": {"thickness": 6, "color": "#0099FF"}}, {"path": ")", strokePath(seed),
               R"("}, {"fill": {"color": "#FFEE00", "alpha": 0.5}},)",
               R"({"path": "M 0 0 L 40 0 L 40 40 L 0 40 L 0 0"}, {"endFill": true}]})"});
}

std::string movieText() {
  std::string symbols;
  std::string cards;
  for (int s = 0; s < kSymbols; ++s) {
    append(symbols, {",\"Card", number(s), "\": {\"frames\": [{\"place\": ["});
    for (int p = 0; p < kPlacementsPerSymbol; ++p) {
      if (p)
        symbols += ',';
      appendPlacement(symbols, p + 1, s * kPlacementsPerSymbol + p);
    }
    symbols += "]}]}";
    append(cards, {s ? "," : "", R"({"depth": )", number(s + 1), R"(, "symbol": "Card)", number(s),
                   "\"}"});
  }
  std::string text;
  append(text, {R"({"version": 1, "root": "Main", "symbols": {"Main": {"frames": [{"place": [)",
                cards, "]}]}", symbols, "}}"});
  return text;
}

const std::string& movieBytes() {
  static const std::string text = movieText();
  return text;
}

void BM_ReadMovie2000(benchmark::State& state) {
  HeadlessHost host;
  const auto& text = movieBytes();
  std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  for (auto _ : state) {
    auto read = MovieReader::read(bytes, "bench.movie", {});
    auto movie = Movie::build(std::get<MovieData>(read), "app:/bench.movie");
    auto main = movie->makeMain();
    benchmark::DoNotOptimize(main.get());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadMovie2000)->Unit(benchmark::kMillisecond);

// The reader's own JSON parse, into the compact tree it walks.
void BM_ReadMovie2000JsonOnly(benchmark::State& state) {
  const auto& text = movieBytes();
  std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  for (auto _ : state) {
    auto document = JsonTree::parse(bytes);
    benchmark::DoNotOptimize(document.index());
  }
}
BENCHMARK(BM_ReadMovie2000JsonOnly)->Unit(benchmark::kMillisecond);

}  // namespace
