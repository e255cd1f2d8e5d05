// Start-up: from starting the game's process to its first drawn frame of the main menu, with a
// fresh save (a new player's first start), against a program that only opens an OpenGL window and
// swaps once. Both processes are timed from spawn to exit, so both include their teardown. Needs
// a display (run under xvfb-run); the goal is at most 4 times the baseline.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Comparison.h"

extern char** environ;

namespace {

constexpr double kGoal = 4.0;

bool runToEnd(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void game(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::string save = (std::filesystem::temp_directory_path() / "startup-bench-XXXXXX").string();
    if (!mkdtemp(save.data())) state.SkipWithError("no temporary folder");
    state.ResumeTiming();
    // --seconds 0: the game stops right after swapping its first frame.
    if (!runToEnd({PROPSTORM_GAME, "--scene", "0", "--seconds", "0", "--windowed", "1280x720", "--save-dir", save}))
      state.SkipWithError("the game did not start (is there a display?)");
    state.PauseTiming();
    std::filesystem::remove_all(save);
    state.ResumeTiming();
  }
}

void baseline(benchmark::State& state) {
  for (auto _ : state)
    if (!runToEnd({FIRST_FRAME_BASELINE})) state.SkipWithError("the baseline window did not open (is there a display?)");
}

const bool registered = [] {
  bench::compare("start-up to the main menu's first frame vs a bare window", game, baseline, kGoal, 5);
  return true;
}();

}  // namespace
