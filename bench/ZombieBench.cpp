// The game's own work in one frame of the zombie missions in the town (location 3 with its
// navigation mesh and traffic): Game::step with 200 zombies walking the streets, sensing four
// times a second and chasing, 20 civilians, the horse and the drone hovering over the square.
// Run from the build folder (build/release), where the content folder is found.
// Measured against the 60 fps budget (16.7 ms): the goal is 0.15 of it (2.5 ms). And the same
// with 400 zombies against 200: the goal is at most 2.2 times, so the zombies' cost grows no
// faster than their number. And the town with 20 soldiers and 10 gunners firing added, against
// the same budget.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Comparison.h"
#include "bench/FreshSaveGame.h"
#include "bench/Location1.h"
#include "characters/AI.h"
#include "characters/AutoWayPoint.h"
#include "characters/ZOMB_AI.h"
#include "engine/app/Game.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "tests/drone/FlightPresets.h"

namespace {

constexpr int kZombieMissionsScene = 8;
constexpr double kBudgetFps = 60.0;
constexpr double kGoalShareOfBudget = 0.15;
constexpr int kCivilians = 20;
constexpr int kSoldiers = 20;
constexpr int kGunners = 10;
constexpr float kStreets[] = {-120.0f, -60.0f, 0.0f, 60.0f, 120.0f};
// The two towns are compared over the same ten seconds of play after the rising. Left to pick its
// own count, a round of the cheaper town played up to five times as many frames, on into another
// part of the chase, so the two figures came from different play.
constexpr benchmark::IterationCount kFramesCompared = 600;

struct Town : bench::FreshSaveGame {

  explicit Town(int zombies, bool fighters = false) : FreshSaveGame("zombie-bench") {
    startGame(gameOptions(7));
    drone_test::presetFlightKeys(game->store());
    // A player with coins: with none, the not-enough-coins window stops the game's clock 3 s
    // in, and every frame after would be measured with the town standing still.
    game->store().addCoins(1000);
    if (!game->loadScene(kZombieMissionsScene)) std::abort();
    engine::Scene& scene = game->scene();
    // The spawner keeps ten; the benchmark places its own crowd instead.
    if (engine::GameObject* spawner = scene.find("Zomby_Generator")) spawner->setActive(false);
    place(scene, "prefabs/characters/zombie.json", "Zomby", zombies, true);
    place(scene, "prefabs/characters/civilian.json", "Men", kCivilians, false);
    // The drone hovers over the square, low enough for the zombies nearby to chase it.
    if (engine::GameObject* drone = scene.find("Drone"))
      if (auto* body = drone->getComponent<engine::Rigidbody>()) {
        body->useGravity = false;
        drone->transform().setPosition({-30.0f, 1.0f, -30.0f});
      }
    if (fighters) addFighters(scene);
    for (int i = 0; i < 300; ++i) game->step();  // past the zombies' rising
  }

  // Soldiers along the streets among the zombies; gunners on a ring of waypoints round the
  // square, within shot of the drone over it.
  void addFighters(engine::Scene& scene) {
    place(scene, "prefabs/characters/soldier.json", "Soldier", kSoldiers, false);
    const engine::GameObject* gunner = game->files().prefab("prefabs/characters/gunner.json");
    engine::GameObject* drone = scene.find("Drone");
    if (!gunner || !drone) std::abort();
    for (int i = 0; i < kGunners; ++i) {
      const float angle = 6.2831853f * float(i) / float(kGunners);
      const glm::vec3 at{-30.0f + 10.0f * std::cos(angle), 1.0f, -30.0f + 10.0f * std::sin(angle)};
      engine::GameObject& node = scene.createObject("Bench_Node");
      node.transform().setPosition(at);
      node.addComponent<characters::AutoWayPoint>();
      engine::GameObject& made = scene.instantiate(*gunner, at, glm::quat(1, 0, 0, 0));
      made.getComponent<characters::AI>()->target = drone->handle();
    }
  }

  // Characters spread along the streets (a street every 60 m, houses between), zombies with a
  // loop of four points round their block.
  void place(engine::Scene& scene, const char* file, const char* name, int count, bool walks) {
    const engine::GameObject* original = game->files().prefab(file);
    if (!original) std::abort();
    engine::Random random(11);
    for (int i = 0; i < count; ++i) {
      const bool alongX = random.range(0, 2) == 0;
      const float street = kStreets[random.range(0, 5)];
      const float along = random.range(-125.0f, 125.0f);
      const glm::vec3 at = alongX ? glm::vec3(along, 0, street) : glm::vec3(street, 0, along);
      engine::GameObject& made = scene.instantiate(*original, at, glm::quat(1, 0, 0, 0));
      made.setName(name);
      auto* ai = made.getComponent<characters::ZOMB_AI>();
      if (!ai || !walks) continue;
      ai->ifNotPatroll = false;
      engine::ObjectHandle* loop[] = {&ai->target1, &ai->target2, &ai->target3, &ai->target4};
      const glm::vec3 corners[] = {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}};
      for (int k = 0; k < 4; ++k) {
        engine::GameObject& point = scene.createObject("Bench_Waypoint");
        point.transform().setPosition(at + (alongX ? corners[k] : glm::vec3(corners[k].z, 0, corners[k].x)));
        *loop[k] = point.handle();
      }
    }
  }
};

void townFrame(benchmark::State& state, int zombies, bool fighters = false) {
  Town town(zombies, fighters);
  const double started = town.game->scene().clock().time();
  for (auto _ : state) town.game->step();
  if (town.game->scene().clock().time() <= started) state.SkipWithError("the game's clock stood still");
  int alive = 0, chasing = 0;
  for (const engine::GameObject* o : town.game->scene().findAllNamed("Zomby"))
    if (const auto* ai = o->getComponent<characters::ZOMB_AI>(); ai && ai->ifAlive) {
      ++alive;
      chasing += ai->pSpeed == ai->pSpeedRun;
    }
  state.counters["zombies_alive"] = alive;
  // The soldiers' and armed men's shot sounds of the last second (each lasts 1 s).
  if (fighters) state.counters["shots_last_second"] = double(town.game->scene().findAllNamed("Rifle_Shot(Clone)").size());
  state.counters["zombies_running"] = chasing;
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["ms_per_frame"] =
      benchmark::Counter(double(state.iterations()) / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void budget(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
  state.counters["fps"] = kBudgetFps;
}

const bool registered = [] {
  bench::compareRate(
      "town with 200 zombies, 20 civilians and the horse, Game::step vs 60 fps", "fps",
      [](benchmark::State& s) { townFrame(s, 200); }, budget, 1.0 / kGoalShareOfBudget);
  bench::compareRate(
      "town with 200 zombies and 20 soldiers and 10 gunners firing, Game::step vs 60 fps", "fps",
      [](benchmark::State& s) { townFrame(s, 200, true); }, budget, 1.0 / kGoalShareOfBudget);
  bench::compare(
      "town frame with 400 zombies vs 200", [](benchmark::State& s) { townFrame(s, 400); },
      [](benchmark::State& s) { townFrame(s, 200); }, 2.2, 7, bench::Summary::Median, kFramesCompared);
  return true;
}();

}  // namespace
