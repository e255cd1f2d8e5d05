// A whole race of track 1 on location 1 headless: the player's drone flown by the gate pilot,
// the three opponents on their path movers, the gates, the race controller and its windows, the
// announcer and the lamps. Two figures: simulated seconds per wall second against free flight on
// the test ground in the same run (goal: at least 0.7 of it), and the game's own time per frame
// during the race against the 2 ms budget.
//
// The same two races drawn as well, each frame at 1280 x 720 and read back, so that the live
// camera's screen is drawn every frame as in windowed play: the drawn race against drawn free
// flight (goal: at least 0.7 of it again), and the drawn race frame with the live screen against
// one with the live camera switched off (goal: the screen adds at most a third). Under Xvfb the
// drawing is software rendering: run `xvfb-run -a build/release/bench/race_bench`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Comparison.h"
#include "bench/FreshSaveGame.h"
#include "engine/app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "foundation/StoreKeys.h"
#include "race/GatePilot.h"
#include "race/Mission_01.h"
#include "tests/drone/FlightPresets.h"
#include "tests/engine/render/GlTestContext.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerIteration = 60;  // one simulated second
constexpr glm::ivec2 kPicture{1280, 720};

// How a session's frames are drawn: not at all (headless), or with the live camera on or off.
enum class Drawing { None, LiveScreen, NoLiveScreen };

// A fresh save and game; `race` starts track 1 on gold with the pilot, else free flight on the
// test ground with the drone circling on its own input.
struct Session : bench::FreshSaveGame {
  bool race;
  Drawing drawing;
  int frame = 0;

  explicit Session(bool raceOn, Drawing drawn = Drawing::None)
      : FreshSaveGame("race-bench"), race(raceOn), drawing(drawn) {
    start();
  }

  void start() {
    game.reset();
    std::filesystem::remove(saveDir / "save.sqlite3");
    engine::GameOptions options = gameOptions(1);
    options.frameTime = kFrame;
    startGame(options);
    foundation::writeFirstRunValues(game->store(), 4);
    drone_test::presetFlightKeys(game->store());
    game->store().setInt("isGameInput_Pref", 3);
    if (!game->loadScene(race ? 1 : 6)) std::abort();
    frame = 0;
    if (!race) return;
    step(60);
    game->scene().find("Button - Track_1")->getComponent<engine::UiButton>()->press();
    step(240);
    engine::GameObject* drone = game->scene().find("Drone");
    if (!drone) std::abort();
    drone->getComponent<race::GatePilot>()->engaged = true;
    drone->getComponent<race::Mission_01>()->TimeSelected(3);
    if (drawing == Drawing::NoLiveScreen)
      if (engine::GameObject* live = game->scene().find("Live_Camera")) live->setActive(false);
    // Render targets and meshes are made before timing.
    if (drawing != Drawing::None) GlTestContext::get().draw(game->scene(), kPicture);
  }

  bool racing() {
    const engine::GameObject* drone = game->scene().find("Drone");
    const auto* mission = drone ? drone->getComponent<race::Mission_01>() : nullptr;
    return mission && (mission->pStartMiss || mission->pTimeMission > 0.0f);
  }

  void step(int frames) {
    for (int i = 0; i < frames; ++i, ++frame) {
      if (!race) {
        const int phase = (frame / 180) % 4;
        engine::InputState& input = game->input();
        input.setAxis("Vertical key", phase == 0 ? 0.3f : 0.05f);
        input.setAxis("Horizontal_key2", phase == 1 ? 0.4f : (phase == 3 ? -0.4f : 0.0f));
        input.setAxis("Horizontal_key", phase == 2 ? 0.3f : 0.0f);
      }
      game->step();
      if (drawing != Drawing::None) benchmark::DoNotOptimize(GlTestContext::get().draw(game->scene(), kPicture));
    }
  }
};

bool noGl(benchmark::State& state) {
  GlTestContext& gl = GlTestContext::get();
  if (!gl.ok()) state.SkipWithError(gl.error().c_str());
  return !gl.ok();
}

void runSeconds(benchmark::State& state, bool race, Drawing drawing = Drawing::None) {
  if (drawing != Drawing::None && noGl(state)) return;
  Session session(race, drawing);
  double simulated = 0.0;
  for (auto _ : state) {
    session.step(kFramesPerIteration);
    simulated += kFramesPerIteration * kFrame;
    // A finished race starts again from the track menu, outside the timing.
    if (race && !session.racing()) {
      state.PauseTiming();
      session.start();
      state.ResumeTiming();
    }
  }
  state.counters["sim_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

void raceSeconds(benchmark::State& state) { runSeconds(state, true); }
void freeFlightSeconds(benchmark::State& state) { runSeconds(state, false); }

// One race frame, and the 2 ms budget as the figure to compare with.
void raceFrame(benchmark::State& state, Drawing drawing = Drawing::None) {
  if (drawing != Drawing::None && noGl(state)) return;
  Session session(true, drawing);
  for (auto _ : state) {
    session.step(1);
    if (!session.racing()) {
      state.PauseTiming();
      session.start();
      state.ResumeTiming();
    }
  }
}

void budget(benchmark::State& state) {
  // Waits out 2 ms, so the ratio reads as "race frame / 2 ms".
  for (auto _ : state) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(2000);
    while (std::chrono::steady_clock::now() < until) {
    }
  }
}

const bool registered = [] {
  bench::compareRate("race on track 1 vs free flight, simulated s per s", "sim_s", raceSeconds, freeFlightSeconds, 0.7);
  bench::compare("race frame vs a 2 ms budget", [](benchmark::State& s) { raceFrame(s); }, budget, 1.0);
  bench::compareRate(
      "drawn race vs drawn free flight, simulated s per s", "sim_s",
      [](benchmark::State& s) { runSeconds(s, true, Drawing::LiveScreen); },
      [](benchmark::State& s) { runSeconds(s, false, Drawing::LiveScreen); }, 0.7, 3);
  bench::compare(
      "drawn race frame, live screen on vs off", [](benchmark::State& s) { raceFrame(s, Drawing::LiveScreen); },
      [](benchmark::State& s) { raceFrame(s, Drawing::NoLiveScreen); }, 1.34, 3);
  return true;
}();

}  // namespace
