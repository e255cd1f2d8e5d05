// Start-up: from starting the game's process to its first drawn frame of the main menu, with a
// fresh save (a new player's first start), against a program that only opens an OpenGL window and
// swaps once. Both processes are timed from spawn to exit, so both include their teardown. Needs
// a display (run under xvfb-run); the goal is at most 4 times the baseline.
//
// Headless start-up: the game without a window running its first frame of the main menu, and of
// location 1, against the same game starting a scene with no objects (the same content folder
// otherwise), so what is left is what the scene itself costs to build. Goal: at most twice. These
// are timed from spawn to the line the game prints when its frames are done, before it tears the
// scene down; the time to its exit is given beside them ("to_exit_ms").
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Comparison.h"

extern char** environ;

namespace {

constexpr double kGoal = 4.0;
constexpr double kHeadlessGoal = 2.0;
const std::string kOneFrame = "0.0167";

std::vector<char*> argumentsOf(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

bool exitedWell(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs a program to its end.
bool runToEnd(std::vector<std::string> args) {
  std::vector<char*> argv = argumentsOf(args);
  pid_t child = 0;
  return posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 && exitedWell(child);
}

// Runs a headless game to its end, reading its standard error; the timing is paused from the
// line it prints when its frames are done (the first frame is then drawn) until it has exited,
// if it is given a `timed` state. Returns the seconds from spawn to exit, or a negative number if
// it failed.
double runPastFirstFrame(benchmark::State* timed, std::vector<std::string> args) {
  std::vector<char*> argv = argumentsOf(args);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1.0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  const auto started = std::chrono::steady_clock::now();
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  // Read to the end (the game's exit), so a line written while it tears down never finds the
  // pipe closed.
  static const std::string kFramesDone = "propstorm: ran ";
  std::string output;
  bool paused = false;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, std::size_t(n));
    if (paused) continue;
    const std::size_t line = output.find(kFramesDone);
    if (line != std::string::npos && output.find('\n', line) != std::string::npos) {
      if (timed) timed->PauseTiming();
      paused = true;
    }
  }
  close(pipeEnds[0]);
  const bool ok = spawned && exitedWell(child);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (paused && timed) timed->ResumeTiming();
  return ok && paused ? seconds : -1.0;
}

std::string newTemporaryFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "startup-bench-XXXXXX").string();
  return mkdtemp(path.data()) ? path : std::string();
}

// A fresh save folder for each run, removed after it, outside the timing.
class FreshSave {
public:
  explicit FreshSave(benchmark::State& state) : m_state(state) {
    m_state.PauseTiming();
    m_path = newTemporaryFolder();
    if (m_path.empty()) m_state.SkipWithError("no temporary folder");
    m_state.ResumeTiming();
  }
  ~FreshSave() {
    m_state.PauseTiming();
    std::filesystem::remove_all(m_path);
    m_state.ResumeTiming();
  }
  const std::string& path() const { return m_path; }

private:
  benchmark::State& m_state;
  std::string m_path;
};

void game(benchmark::State& state) {
  for (auto _ : state) {
    FreshSave save(state);
    // --seconds 0: the game stops right after swapping its first frame.
    if (!runToEnd({PROPSTORM_GAME, "--scene", "0", "--seconds", "0", "--windowed", "1280x720", "--save-dir", save.path()}))
      state.SkipWithError("the game did not start (is there a display?)");
  }
}

// The game's content folder with a scene list of one scene without objects.
const std::string& emptySceneContent() {
  static const std::string folder = [] {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "startup-bench-empty-scene";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    for (const auto& entry : std::filesystem::directory_iterator(PROPSTORM_CONTENT_DIR))
      if (entry.path().filename() != "scenes") std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
    std::ofstream(root / "scenes" / "scenes.json") << R"({"scenes": ["scenes/empty.json"]})";
    std::ofstream(root / "scenes" / "empty.json") << R"({"objects": []})";
    return root.string();
  }();
  return folder;
}

double runHeadless(benchmark::State* timed, const std::string& content, const std::string& scene,
                   const std::string& save) {
  return runPastFirstFrame(timed, {PROPSTORM_GAME, "--headless", "--content", content, "--scene", scene, "--seconds",
                                   kOneFrame, "--save-dir", save});
}

// A returning player's start: the save is made by an untimed first run, so the timed runs neither
// write first-run values (whose syncs measure the disk) nor build a navigation mesh that is
// cached from then on.
void headless(benchmark::State& state, const std::string& content, const std::string& scene) {
  const std::string save = newTemporaryFolder();
  if (save.empty() || runHeadless(nullptr, content, scene, save) < 0) state.SkipWithError("the game did not start headless");
  double toExit = 0.0;
  for (auto _ : state) {
    const double seconds = runHeadless(&state, content, scene, save);
    if (seconds < 0) state.SkipWithError("the game did not start headless");
    toExit += seconds;
  }
  state.counters["to_exit_ms"] = benchmark::Counter(toExit * 1000.0, benchmark::Counter::kAvgIterations);
  std::filesystem::remove_all(save);
}

void baseline(benchmark::State& state) {
  for (auto _ : state)
    if (!runToEnd({FIRST_FRAME_BASELINE})) state.SkipWithError("the baseline window did not open (is there a display?)");
}

const bool registered = [] {
  bench::compare("start-up to the main menu's first frame vs a bare window", game, baseline, kGoal, 5);
  const auto emptyScene = [](benchmark::State& s) { headless(s, emptySceneContent(), "0"); };
  bench::compare(
      "headless main menu's first frame vs an empty scene",
      [](benchmark::State& s) { headless(s, PROPSTORM_CONTENT_DIR, "0"); }, emptyScene, kHeadlessGoal, 5);
  bench::compare(
      "headless location 1's first frame vs an empty scene",
      [](benchmark::State& s) { headless(s, PROPSTORM_CONTENT_DIR, "1"); }, emptyScene, kHeadlessGoal, 5);
  return true;
}();

}  // namespace
