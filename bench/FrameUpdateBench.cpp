// One frame's update of a course-sized scene: timers, per-frame notices, timelines and tweens
// for a tree of 2,000 objects with 300 running tweens and 50 playing clips, against a
// baseline of the same number of plain function calls measured in the same run.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Factory.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace {

using namespace platform;

constexpr int kObjects = 2000;
constexpr int kTweens = 300;
constexpr int kPlayingClips = 50;
constexpr int kFrameListeners = 20;

struct Scene {
  HeadlessHost host;
  std::vector<std::shared_ptr<DisplayObject>> objects;
  std::vector<std::shared_ptr<Clip>> clips;

  Scene() {
    auto frames = TimelineBuilder().frame().frame().frame().frame().build();
    // 40 groups of 50: a playing clip, and containers with tweened children.
    int made = 0;
    while (made < kObjects) {
      auto group = host.stage().addChild(Factory::make<Container>());
      ++made;
      auto* container = static_cast<Container*>(group.get());
      for (int i = 0; i < 49 && made < kObjects; ++i, ++made) {
        if (static_cast<int>(clips.size()) < kPlayingClips && i == 0) {
          auto clip = Factory::makeWithTimeline<Clip>(frames);
          clips.push_back(clip);
          container->addChild(clip);
          objects.push_back(clip);
        } else {
          objects.push_back(container->addChild(Factory::make<Container>()));
        }
      }
    }
    for (int i = 0; i < kFrameListeners; ++i) {
      objects[static_cast<std::size_t>(i)]->addEventListener(Event::FRAME,
                                                             Listener::function([](Event&) {}));
    }
    host.runtime().timers().setInterval(32, Callback<void()>::function([] {}));
    // The update alone: drawing has benchmarks of its own.
    host.loop().setRenderHook(nullptr);
  }

  // Long tweens, restarted whenever one ends, so that 300 always run.
  void keepTweensRunning() {
    for (int i = 0; i < kTweens; ++i) {
      auto& target = objects[static_cast<std::size_t>(100 + i)];
      if (!host.runtime().tweens().isTweening(target.get())) {
        host.runtime().tweens().to(target, 3600, {{"x", 500.0}, {"alpha", 0.5}});
      }
    }
  }
};

void BM_FrameUpdate(benchmark::State& state) {
  Scene scene;
  scene.keepTweensRunning();
  for (auto _ : state) {
    scene.host.advanceFrames(1);
  }
  state.counters["tweens"] = static_cast<double>(scene.host.runtime().tweens().activeCount());
  state.counters["clips"] = kPlayingClips;
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMillisecond);

// The baseline: as many plain function calls as the frame touches objects and tweens.
__attribute__((noinline)) void touch(double* value) {
  *value += 1.0;
}

void BM_FrameUpdateBaseline(benchmark::State& state) {
  std::vector<double> values(kObjects + kTweens);
  for (auto _ : state) {
    for (auto& value : values)
      touch(&value);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_FrameUpdateBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
