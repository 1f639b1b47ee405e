// One movie change of the book engine in the headless host: the shown activity is removed,
// the next one is read, both of its neighbours are probed and its first page of 50
// placeholders is built into components; against the bare file reads of the same change (the
// movie file and the two probes), in the same run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/host/HeadlessHost.h"
#include "tests/engine/EngineCourse.h"
#include "vellin/containers/MasterContainer.h"
#include "vellin/utils/NavigationManager.h"

namespace {

using namespace vellin;
using engine::activity;

constexpr int kPlaceholders = 50;

// The installed course: four activities of unit 3 and the library, the engine set up as the
// course sets it up, and a master container on the stage. Made once and kept to the end, as
// the engine's managers are the process's.
struct Course {
  Course() {
    for (int number = 1; number <= 4; ++number)
      write(activity(number), engine::activityMovie(kPlaceholders));
    write(engine::kLibraryFile, engine::kLibraryMovie);
    engine::installSheet();
    engine::registerClasses(host.classes());
    LibraryManager::loadLibrary(engine::kLibraryFile, platform::Callback<void()>::function([] {}));
    host.settle();
    container = platform::Factory::make<MasterContainer>();
    host.stage().addChild(container);
    std::atexit([] { std::filesystem::remove_all(get().root); });
  }

  void write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << text;
  }

  // The widgets the shown movie holds.
  int widgetsShown() const {
    int widgets = 0;
    for (const auto& object : platform::subtreeOf(container))
      widgets += dynamic_cast<const vellin::testing::Widget*>(object.get()) != nullptr;
    return widgets;
  }

  static Course& get() {
    static Course& course = *new Course();
    return course;
  }

  std::filesystem::path root = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("tiravo-bench-movie-change-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }();
  platform::HeadlessHost host{root};
  std::shared_ptr<MasterContainer> container;
};

// Activities 2 and 3 in turn, so each change removes one and loads the other.
void BM_MovieChange(benchmark::State& state) {
  auto& course = Course::get();
  int number = 2;
  for (auto _ : state) {
    NavigationManager::loadSWFWithPath(activity(number));
    course.host.settle();
    number = 5 - number;
  }
  const auto movie = course.container->getFirstChildOfType<vellin::testing::TestSWF>();
  if (!movie || movie->path() != activity(5 - number) || course.widgetsShown() != kPlaceholders)
    state.SkipWithError("the movie change did not show the activity's page of widgets");
}
BENCHMARK(BM_MovieChange)->Unit(benchmark::kMillisecond);

void BM_MovieChangeFileReads(benchmark::State& state) {
  auto& course = Course::get();
  auto& files = course.host.files();
  std::size_t bytes = 0;
  for (auto _ : state) {
    files.read("app:/" + activity(3), [&bytes](platform::FileResult result) {
      bytes += result.ok() ? result.bytes().size() : 0;
    });
    for (const int sibling : {2, 4})
      files.probe("app:/" + activity(sibling), [](bool, const std::string&) {});
    course.host.settle();
  }
  if (bytes == 0)
    state.SkipWithError("the movie file was not read");
}
BENCHMARK(BM_MovieChangeFileReads)->Unit(benchmark::kMillisecond);

}  // namespace
