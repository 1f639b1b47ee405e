// The resident memory of the headless course: once its home menu is in, and at the peak of a
// walk through every content movie. A process of its own, so that the peak is the course's.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/InstalledCourse.h"

namespace {

using tiravo::bench::InstalledCourse;

// Long enough for every page's parts to have come in.
constexpr double kComeInMs = 2000;

// A figure of /proc/self/status ("VmRSS", "VmHWM") in megabytes; 0 where there is none.
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0)
      return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

void BM_CourseWalkPeakMemory(benchmark::State& state) {
  auto& course = InstalledCourse::get();
  const double home = statusMegabytes("VmRSS");
  const auto movies = tiravo::walk::contentMovies();
  for (auto _ : state) {
    for (const auto& path : movies)
      course.open(path, kComeInMs);
  }
  state.counters["home_MB"] = home;
  state.counters["peak_MB"] = statusMegabytes("VmHWM");
  state.counters["movies"] = static_cast<double>(movies.size());
}
BENCHMARK(BM_CourseWalkPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
