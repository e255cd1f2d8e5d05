// Location 3 with 50 cars round its blocks and lights at its crossings, headless, the drone held
// in the city's south-west corner: a frame with the proximity managers switching far blocks off
// against a frame with everything active; and the managers' own checks, per frame, against a
// frame with them on.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Comparison.h"
#include "bench/FreshSaveGame.h"
#include "engine/app/Game.h"
#include "engine/core/GameObject.h"
#include "world/CAR_AI.h"
#include "world/Cars_city_block.h"

namespace {

constexpr int kCityScene = 3;
constexpr int kCars = 50;
constexpr float kFrame = 1.0f / 60.0f;

// Every T at or below `object`, active or not, depth first.
template <class T>
void collect(engine::GameObject& object, std::vector<T*>& out) {
  if (T* found = object.getComponent<T>()) out.push_back(found);
  for (engine::GameObject* child : object.children()) collect(*child, out);
}

template <class T>
std::vector<T*> all(engine::Scene& scene) {
  std::vector<T*> out;
  for (engine::GameObject* root : scene.roots()) collect(*root, out);
  return out;
}


struct City : bench::FreshSaveGame {
  std::vector<world::Cars_city_block*> managers;

  explicit City(bool managed) : FreshSaveGame("city-bench") {
    startGame(gameOptions(7));
    if (!game->loadScene(kCityScene)) std::abort();
    game->step();  // the scene is made after the frame that asked for it
    engine::Scene& scene = game->scene();
    scene.createObject("Drone").transform().setPosition({-125.0f, 8.0f, -125.0f});
    addCars(scene);
    managers = all<world::Cars_city_block>(scene);
    if (managers.empty()) std::abort();
    // Unmanaged, every block keeps everything within reach, so all stays active and the
    // managers still do their checks.
    if (!managed)
      for (world::Cars_city_block* m : managers) m->MinDist_1 = m->MinDist_2 = m->MinDist_3 = 100000;
    for (int i = 0; i < 120; ++i) game->step();  // past the first checks; the cars under way
  }

  // The blocks hold two cars each; copies of their first cars, 12 m behind them, make up 50.
  static void addCars(engine::Scene& scene) {
    std::vector<engine::GameObject*> firsts;
    const auto cars = all<world::CAR_AI>(scene);
    int count = static_cast<int>(cars.size());
    for (world::CAR_AI* car : cars)
      if (car->gameObject().name() == "Car_1") firsts.push_back(&car->gameObject());
    for (std::size_t i = 0; count < kCars; ++i, ++count) {
      engine::GameObject& original = *firsts[i % firsts.size()];
      const float back = 12.0f * float(1 + i / firsts.size());
      engine::GameObject& copy = scene.instantiate(original, original.transform().position() - original.transform().forward() * back,
                                                   original.transform().rotation());
      copy.setParent(original.parent());
    }
  }
};

void frames(benchmark::State& state, bool managed) {
  City city(managed);
  for (auto _ : state) city.game->step();
}

// One second's checks of every block divided over the second's frames.
void managerChecks(benchmark::State& state) {
  City city(true);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0)
      for (world::Cars_city_block* m : city.managers) m->check();
  }
}

const bool registered = [] {
  bench::compare(
      "location 3, 50 cars, drone in a corner: a frame with the proximity managers vs everything active",
      [](benchmark::State& s) { frames(s, true); }, [](benchmark::State& s) { frames(s, false); }, 0.5);
  bench::compare("location 3: the managers' checks per frame vs a frame with them on", managerChecks,
                 [](benchmark::State& s) { frames(s, true); }, 0.05);
  return true;
}();

}  // namespace
