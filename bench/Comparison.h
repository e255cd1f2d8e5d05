#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

using BenchFn = std::function<void(benchmark::State&)>;

/// Registers a candidate and its baseline as interleaved rounds (candidate, baseline, candidate,
/// ...). After the run the shared main prints each side's median time per iteration and the ratio
/// candidate / baseline against `goal` ("at most goal times the baseline").
void compare(const std::string& name, BenchFn candidate, BenchFn baseline, double goal, int rounds = 7);

/// Like compare, but for throughput figures where higher is better: the ratio is printed as
/// candidate / baseline of the counter `counter` and the goal is "at least goal".
void compareRate(const std::string& name, const std::string& counter, BenchFn candidate, BenchFn baseline,
                 double goal, int rounds = 5);

}  // namespace bench
