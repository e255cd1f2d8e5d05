#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

using BenchFn = std::function<void(benchmark::State&)>;

/// Which round stands for a side: the median, or the fastest (for work whose time other
/// programs on the machine only ever lengthen, such as a working set that outgrows the cache
/// they share).
enum class Summary { Median, Fastest };

/// Registers a candidate and its baseline as interleaved rounds (candidate, baseline, candidate,
/// ...). After the run the shared main prints each side's median (or fastest) time per iteration
/// and the ratio candidate / baseline against `goal` ("at most goal times the baseline").
/// `iterations` above zero runs each round for exactly that many iterations, for work that changes
/// as it goes (a game played on), so both sides measure the same stretch of it.
void compare(const std::string& name, BenchFn candidate, BenchFn baseline, double goal, int rounds = 7,
             Summary summary = Summary::Median, benchmark::IterationCount iterations = 0);

/// Like compare, but for throughput figures where higher is better: the ratio is printed as
/// candidate / baseline of the counter `counter` and the goal is "at least goal".
void compareRate(const std::string& name, const std::string& counter, BenchFn candidate, BenchFn baseline,
                 double goal, int rounds = 5);

}  // namespace bench
