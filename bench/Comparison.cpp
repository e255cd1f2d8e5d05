#include "bench/Comparison.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Pair {
  std::string name;
  std::string counter;  // empty: compare time per iteration (lower is better)
  double goal = 1.0;
  Summary summary = Summary::Median;
  std::vector<double> candidate;
  std::vector<double> baseline;
};

// A function-local static exists from its first call, so static initialisers in other sources can
// register before main in whatever order they run.
std::vector<Pair>& pairs() {
  static std::vector<Pair> all;
  return all;
}

// Takes a copy because sorting reorders it. An even count averages the middle two: 1, 2, 4, 8
// gives 3.
double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

double summarise(const std::vector<double>& v, Summary summary) {
  if (summary == Summary::Fastest && !v.empty()) return *std::min_element(v.begin(), v.end());
  return median(v);
}

void registerRounds(size_t index, BenchFn candidate, BenchFn baseline, int rounds,
                    benchmark::IterationCount iterations = 0) {
  const std::string& name = pairs()[index].name;
  for (int r = 0; r < rounds; ++r) {
    for (auto* made : {benchmark::RegisterBenchmark((name + "/candidate/round:" + std::to_string(r)).c_str(), candidate),
                       benchmark::RegisterBenchmark((name + "/baseline/round:" + std::to_string(r)).c_str(), baseline)})
      if (iterations > 0) made->Iterations(iterations);
  }
}

/// Collects the per-round figures beside the normal console output.
class ComparisonReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string full = run.benchmark_name();
      for (Pair& pair : pairs()) {
        // The trailing slash keeps "load" from also claiming the runs of "load fast".
        if (full.rfind(pair.name + "/", 0) != 0) continue;
        const bool isCandidate = full.find("/candidate/", pair.name.size()) != std::string::npos;
        double value = run.GetAdjustedRealTime();
        if (!pair.counter.empty()) {
          auto it = run.counters.find(pair.counter);
          if (it == run.counters.end()) continue;
          value = it->second.value;
        }
        (isCandidate ? pair.candidate : pair.baseline).push_back(value);
      }
    }
  }
};

}  // namespace

void compare(const std::string& name, BenchFn candidate, BenchFn baseline, double goal, int rounds,
             Summary summary, benchmark::IterationCount iterations) {
  pairs().push_back({name, "", goal, summary, {}, {}});
  registerRounds(pairs().size() - 1, std::move(candidate), std::move(baseline), rounds, iterations);
}

void compareRate(const std::string& name, const std::string& counter, BenchFn candidate, BenchFn baseline,
                 double goal, int rounds) {
  pairs().push_back({name, counter, goal, Summary::Median, {}, {}});
  registerRounds(pairs().size() - 1, std::move(candidate), std::move(baseline), rounds);
}

void printSummary() {
  std::printf("\n%-48s %14s %14s %9s %10s\n", "comparison", "candidate", "baseline", "ratio", "goal");
  for (const Pair& pair : pairs()) {
    if (pair.candidate.empty() || pair.baseline.empty()) continue;
    const double c = summarise(pair.candidate, pair.summary);
    const double b = summarise(pair.baseline, pair.summary);
    const double ratio = b > 0 ? c / b : 0.0;
    const bool rate = !pair.counter.empty();
    const bool met = rate ? ratio >= pair.goal : ratio <= pair.goal;
    std::printf("%-48s %14.4g %14.4g %8.3fx %s%-8.3g %s\n", pair.name.c_str(), c, b, ratio, rate ? ">=" : "<=",
                pair.goal, met ? "met" : "MISSED");
  }
}

}  // namespace bench

// A missed goal shows only in the table; the exit code stays 0.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::ComparisonReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench::printSummary();
  return 0;
}
