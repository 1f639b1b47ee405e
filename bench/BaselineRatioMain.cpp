// Runs the benchmarks of one executable and, for every benchmark `BM_X` that has a baseline
// measured in the same run (`BM_XBaseline`, `BM_XRawCairo`, `BM_XJsonOnly`,
// `BM_XFileReads`), prints how many times the baseline it costs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    for (const auto& [name, time] : times_) {
      for (const char* suffix : {"Baseline", "RawCairo", "JsonOnly", "FileReads"}) {
        auto baseline = times_.find(name + suffix);
        if (baseline == times_.end() || baseline->second <= 0)
          continue;
        std::printf("%s: %.4f ms a run, %.2f times %s (%.4f ms)\n", name.c_str(), time,
                    time / baseline->second, baseline->first.c_str(), baseline->second);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
