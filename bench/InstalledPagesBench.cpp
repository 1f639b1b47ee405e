// The renderer on the real course: every installed page redrawn whole at 1024 x 768 and at
// 1920 x 1080, and the frames the pages animate when a child taps them (a glow switched on, a
// clone flying to its slot), each against one composite of a whole still picture of the same
// size, measured in the same run. Run with --benchmark_repetitions=5 for medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/InstalledCourse.h"
#include "course/containers/exercises/color/ColorButton.h"
#include "course/containers/exercises/color/ColorableObject.h"
#include "course/containers/exercises/multiplechoice/MChoice.h"
#include "course/containers/exercises/tap/TapAnswer.h"
#include "course/containers/exercises/tap/TapSlot.h"
#include "platform/display/Container.h"
#include "platform/display/PixelBlock.h"
#include "platform/render/CairoHandles.h"

namespace {

using tiravo::bench::InstalledCourse;
using Clock = std::chrono::steady_clock;

// Long enough for every page's parts to have come in.
constexpr double kComeInMs = 3000;
// How long the frames after a tap are followed.
constexpr double kAnimationMs = 2000;
// Full redraws of each page, of which the median counts.
constexpr int kRedrawsPerPage = 5;
const int kPages = static_cast<int>(tiravo::walk::contentMovies().size());

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The figures over every page: the median, the worst and which page it was.
void report(benchmark::State& state, const std::vector<double>& perPage,
            const std::vector<std::string>& pages) {
  if (perPage.empty())
    return;
  const auto worst = std::max_element(perPage.begin(), perPage.end());
  state.counters["median_ms"] = median(perPage);
  state.counters["worst_ms"] = *worst;
  state.SetLabel("worst: " + pages[static_cast<std::size_t>(worst - perPage.begin())]);
}

// The output at the size asked for while the benchmark runs, the stage's own size after.
class OutputSize {
 public:
  OutputSize(const benchmark::State& state, platform::Renderer& renderer) : renderer_(renderer) {
    renderer_.setOutputSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  }
  ~OutputSize() {
    renderer_.setOutputSize(static_cast<int>(platform::Stage::kWidth),
                            static_cast<int>(platform::Stage::kHeight));
  }

 private:
  platform::Renderer& renderer_;
};

// Out of line, so that a profiler can be told to follow this alone.
[[gnu::noinline]] double fullRedrawMs(platform::Renderer& renderer) {
  renderer.invalidate();
  const auto start = Clock::now();
  renderer.renderFrame();
  return msSince(start);
}

void BM_InstalledPagesFullRedraw(benchmark::State& state) {
  auto& course = InstalledCourse::get();
  auto& renderer = course.host().renderer();
  OutputSize size(state, renderer);
  const auto pages = tiravo::walk::contentMovies();
  std::vector<double> perPage;
  for (auto _ : state) {
    course.open(pages[perPage.size() % pages.size()], kComeInMs);
    std::vector<double> redraws;
    for (int i = 0; i < kRedrawsPerPage; ++i)
      redraws.push_back(fullRedrawMs(renderer));
    perPage.push_back(median(redraws));
    state.SetIterationTime(perPage.back() / 1000);
  }
  report(state, perPage, pages);
}

// One composite of a whole picture of the output's size, blended over what lies beneath as the
// course's pictures with their see-through parts are: the floor of a full redraw.
void compositeBaseline(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  platform::PixelBlock picture(width, height, true, 0x803366CC);
  auto target = platform::cairo::imageSurface(CAIRO_FORMAT_ARGB32, width, height);
  if (!target || !picture.surface()) {
    state.SkipWithError("no surface for the baseline");
    return;
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    platform::cairo::Context cr(cairo_create(target->get()));
    cairo_set_source_surface(cr.get(), picture.surface(), 0, 0);
    cairo_paint(cr.get());
    cairo_surface_flush(target->get());
    state.SetIterationTime(msSince(start) / 1000);
  }
}

void BM_InstalledPagesFullRedrawBaseline(benchmark::State& state) {
  compositeBaseline(state);
}

void BM_InstalledPagesAnimatedFrameBaseline(benchmark::State& state) {
  compositeBaseline(state);
}

template <class T>
std::shared_ptr<T> firstShown(const platform::DisplayObject& root) {
  const auto* container = dynamic_cast<const platform::Container*>(&root);
  if (!container)
    return nullptr;
  for (const auto& child : container->children()) {
    if (auto typed = std::dynamic_pointer_cast<T>(child); typed && typed->visible())
      return typed;
    if (auto found = firstShown<T>(*child))
      return found;
  }
  return nullptr;
}

// Taps the middle of each part in turn, as a child does, and lets what follows play.
template <class... Parts>
void tapInTurn(platform::HeadlessHost& host, const Parts&... parts) {
  for (const platform::DisplayObject* part :
       {static_cast<const platform::DisplayObject*>(parts)...}) {
    if (!part)
      return;
    const auto bounds = part->bounds(&host.stage());
    const platform::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    host.pointerDown(middle);
    host.pointerUp(middle);
    host.advanceBy(kAnimationMs);
  }
}

// What a child does on a page that answers a tap with an animation: picking a choice, an
// answer and then its slot, or a colour and then an area to fill.
void playWith(platform::HeadlessHost& host, const platform::DisplayObject& page) {
  using namespace tiravo;
  if (auto choice = firstShown<MChoice>(page))
    tapInTurn(host, choice.get());
  if (auto answer = firstShown<TapAnswer>(page))
    tapInTurn(host, answer.get(), firstShown<TapSlot>(page).get());
  if (auto colour = firstShown<ColorButton>(page))
    tapInTurn(host, colour.get(), firstShown<ColorableObject>(page).get());
}

// The frames that draw something while a page comes in and after a child's taps, each drawn
// once; the worst of every page is the iteration's time.
void BM_InstalledPagesAnimatedFrame(benchmark::State& state) {
  auto& course = InstalledCourse::get();
  auto& host = course.host();
  auto& renderer = host.renderer();
  OutputSize size(state, renderer);
  const auto pages = tiravo::walk::contentMovies();
  std::vector<double> frames, worstPerPage;
  std::vector<std::string> worstPages;
  std::vector<double> pageFrames;
  // The stage's own pixels: beside a letterboxed stage the output has bands that a movie change
  // leaves as they are.
  const auto stageSide = [&](double points) {
    return static_cast<std::uint64_t>(std::llround(points * renderer.scale()));
  };
  const std::uint64_t wholeStage =
      stageSide(platform::Stage::kWidth) * stageSide(platform::Stage::kHeight);
  host.loop().setRenderHook([&] {
    const auto start = Clock::now();
    renderer.renderFrame();
    // A frame that redraws the whole stage is a movie change, which the full redraws measure.
    const auto drawn = renderer.pixelsRasterised();
    if (drawn > 0 && drawn < wholeStage)
      pageFrames.push_back(msSince(start));
  });
  for (auto _ : state) {
    const auto& path = pages[worstPerPage.size() % pages.size()];
    pageFrames.clear();
    course.open(path, kComeInMs);
    if (auto page = course.shown())
      playWith(host, *page);
    frames.insert(frames.end(), pageFrames.begin(), pageFrames.end());
    worstPerPage.push_back(
        pageFrames.empty() ? 0 : *std::max_element(pageFrames.begin(), pageFrames.end()));
    worstPages.push_back(path);
    state.SetIterationTime(worstPerPage.back() / 1000);
  }
  host.loop().setRenderHook([&renderer] { renderer.renderFrame(); });
  report(state, worstPerPage, worstPages);
  state.counters["median_ms"] = median(frames);
  state.counters["frames"] = static_cast<double>(frames.size());
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({1024, 768})->Args({1920, 1080})->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_InstalledPagesFullRedraw)->Apply(sizes)->Iterations(kPages);
BENCHMARK(BM_InstalledPagesFullRedrawBaseline)->Apply(sizes);
BENCHMARK(BM_InstalledPagesAnimatedFrame)->Apply(sizes)->Iterations(kPages);
BENCHMARK(BM_InstalledPagesAnimatedFrameBaseline)->Apply(sizes);

}  // namespace
