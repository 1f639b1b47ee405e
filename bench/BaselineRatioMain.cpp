// Runs the benchmarks of one executable and, for every benchmark `BM_X` that has a baseline
// measured in the same run (`BM_XBaseline`, `BM_XRawCairo`, `BM_XJsonOnly`,
// `BM_XFileReads`, with the same arguments) or named as its reference below, prints how many times
// the baseline it costs, and so for each of its counters in milliseconds (`..._ms`). With
// repetitions, the medians count.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Benchmarks measured against another one of the same executable.
constexpr std::pair<const char*, const char*> kReferences[] = {
    {"BM_HeaviestMovieFrame", "BM_FullRedrawBusyPage"},
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median)
        continue;
      Figures& figures = figures_[nameOf(run)];
      if (figures.fromMedian && !median)
        continue;
      figures = {run.GetAdjustedRealTime(), {}, median};
      for (const auto& [counter, value] : run.counters) {
        if (counter.ends_with("_ms"))
          figures.milliseconds[counter] = value.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    for (const auto& [name, figures] : figures_) {
      const auto slash = name.find('/');
      const std::string head = name.substr(0, slash);
      const std::string tail = slash == std::string::npos ? "" : name.substr(slash);
      std::vector<std::string> baselines;
      for (const char* suffix : {"Baseline", "RawCairo", "JsonOnly", "FileReads"})
        baselines.push_back(head + suffix + tail);
      for (const auto& [measured, reference] : kReferences) {
        if (name == measured)
          baselines.push_back(reference);
      }
      for (const auto& baselineName : baselines) {
        auto baseline = figures_.find(baselineName);
        if (baseline == figures_.end() || baseline->second.time <= 0)
          continue;
        const double floor = baseline->second.time;
        std::printf("%s: %.4f ms a run, %.2f times %s (%.4f ms)\n", name.c_str(), figures.time,
                    figures.time / floor, baseline->first.c_str(), floor);
        for (const auto& [counter, value] : figures.milliseconds)
          std::printf("  %s: %.4f ms, %.2f times the baseline\n", counter.c_str(), value,
                      value / floor);
      }
    }
  }

 private:
  struct Figures {
    double time = 0;
    std::map<std::string, double> milliseconds;
    bool fromMedian = false;
  };

  // The benchmark's name with its arguments, without how it was timed.
  static std::string nameOf(const Run& run) {
    benchmark::BenchmarkName name = run.run_name;
    name.time_type.clear();
    name.repetitions.clear();
    name.iterations.clear();
    return name.str();
  }

  std::map<std::string, Figures> figures_;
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
