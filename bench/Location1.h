#pragma once
// Location 1's flight test ground (its scenery, the wall, the water and the drone, without the
// race) loaded into a headless game with the drone flying a slow circle, for the benchmarks that
// measure its frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/FreshSaveGame.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "tests/drone/FlightPresets.h"

namespace bench {

inline constexpr float kAspect = 16.0f / 9.0f;
// Index of the flight test ground in content/scenes/scenes.json.
inline constexpr int kTestGroundScene = 6;

struct Location1 : FreshSaveGame {
  engine::GameObject* drone = nullptr;
  engine::Camera* camera = nullptr;
  int frame = 0;
  std::size_t drawn = 0;

  explicit Location1(bool withScenery = true) : FreshSaveGame("frame-bench") {
    startGame(gameOptions(7));
    drone_test::presetFlightKeys(game->store());
    if (!game->loadScene(kTestGroundScene)) std::abort();
    engine::Scene& scene = game->scene();
    if (!withScenery) replaceSceneryWithGround(scene);
    drone = scene.find("Drone");
    if (!drone) std::abort();
    // The location has no camera of its own until the drone's cameras come; a chase camera
    // stands in, so the visibility tests see what a player would.
    camera = engine::Camera::main(scene);
    if (!camera) camera = &scene.createObject("Bench_Camera").addComponent<engine::Camera>();
    // Past the start-up hold, so the drone flies.
    for (int i = 0; i < 240; ++i) step();
  }
  // The terrain is flat at height 0 around the start, so the drone takes off and flies the same.
  static void replaceSceneryWithGround(engine::Scene& scene) {
    engine::GameObject* scenery = scene.find("Scenery_1");
    if (!scenery) std::abort();
    scene.destroy(*scenery);
    scene.flushDestroyed();
    engine::GameObject& ground = scene.createObject("Bench_Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<engine::BoxCollider>().setSize({640.0f, 1.0f, 640.0f});
  }

  // A slow circle a few metres up: throttle, roll and a little yaw, changed every few seconds.
  void step() {
    const int phase = (frame / 180) % 4;
    engine::InputState& input = game->input();
    input.setAxis("Vertical key", phase == 0 ? 0.3f : 0.05f);
    input.setAxis("Horizontal_key2", phase == 1 ? 0.4f : (phase == 3 ? -0.4f : 0.0f));
    input.setAxis("Horizontal_key", phase == 2 ? 0.3f : 0.0f);
    if (camera->gameObject().name() == "Bench_Camera") {
      const engine::Transform& d = drone->transform();
      camera->transform().setPosition(d.position() - d.forward() * 4.0f + glm::vec3(0.0f, 1.5f, 0.0f));
      camera->transform().lookAt(d.position());
    }
    game->step();
    ++frame;
  }

  // What Renderer::drawMeshes works out before its GL calls: each mesh's bounds against the
  // view, and the see-through meshes sorted far to near.
  void drawList() {
    engine::Scene& scene = game->scene();
    const auto planes = engine::frustumPlanes(camera->projectionMatrix(kAspect) * camera->viewMatrix());
    const glm::vec3 eye = camera->transform().position();
    std::vector<std::pair<float, const engine::MeshRenderer*>> seeThrough;
    drawn = 0;
    for (const engine::MeshRenderer* renderer : engine::renderWorld(scene).meshRenderers) {
      if (!renderer->isActiveAndEnabled()) continue;
      const auto mesh = renderer->mesh();
      if (!mesh || mesh->indices.empty()) continue;
      glm::vec3 min, max;
      renderer->worldBounds(min, max);
      if (!engine::boxInFrustum(planes, min, max)) continue;
      if (renderer->color.a < 0.999f) seeThrough.push_back({glm::distance(eye, (min + max) * 0.5f), renderer});
      else ++drawn;
    }
    std::sort(seeThrough.begin(), seeThrough.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    drawn += seeThrough.size();
    benchmark::DoNotOptimize(seeThrough.data());
  }
};

}  // namespace bench
