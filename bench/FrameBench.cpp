// The game's own work in one frame of location 1, everything but the GPU: Game::step (behaviours,
// physics, sequences, the renderers' visibility tests) with the drone flying on throttle fed
// through the input state, plus the renderer's per-frame walk over the meshes (bounds, view test,
// the see-through list), which is the CPU part of drawing that does not need GL. Measured in
// frames per second against the 60 fps budget (16.7 ms); the goal is 2 ms, 8.35 times the budget.
// Also the same step against one of the location with its scenery (terrain, woods, village)
// replaced by a flat ground box: still scenery should cost next to nothing. And the heap
// allocations per frame of steady flight (a figure to keep at 0).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/Comparison.h"
#include "bench/Location1.h"

namespace {

constexpr double kBudgetFps = 60.0;
constexpr double kGoalFrameSeconds = 0.002;

void frameCounters(benchmark::State& state, double frames) {
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["ms_per_frame"] = benchmark::Counter(frames / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void gameFrame(benchmark::State& state) {
  bench::Location1 location;
  for (auto _ : state) {
    location.step();
    location.drawList();
  }
  frameCounters(state, double(state.iterations()));
  state.counters["meshes_drawn"] = double(location.drawn);
}

void gameStepOnly(benchmark::State& state, bool withScenery) {
  bench::Location1 location(withScenery);
  for (auto _ : state) location.step();
  frameCounters(state, double(state.iterations()));
}

// Past the start-up, the same circle; every allocation in a frame counts.
void steadyFlightAllocations(benchmark::State& state) {
  bench::Location1 location;
  for (int i = 0; i < 300; ++i) location.step();
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) location.step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(steadyFlightAllocations)->Name("location 1 steady flight, allocations per frame")->Iterations(3000);

// The budget of a 60 fps frame as a figure to compare with, not a measurement.
void budget(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
  state.counters["fps"] = kBudgetFps;
}

const bool registered = [] {
  const double goal = 1.0 / (kGoalFrameSeconds * kBudgetFps);
  bench::compareRate("location 1 frame (step + draw list) vs 60 fps", "fps", gameFrame, budget, goal);
  bench::compareRate(
      "location 1 Game::step alone vs 60 fps", "fps", [](benchmark::State& s) { gameStepOnly(s, true); }, budget,
      goal);
  bench::compare(
      "location 1 step with its scenery vs without", [](benchmark::State& s) { gameStepOnly(s, true); },
      [](benchmark::State& s) { gameStepOnly(s, false); }, 1.15);
  return true;
}();

}  // namespace
