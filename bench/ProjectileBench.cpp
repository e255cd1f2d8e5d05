// Projectiles: one frame of 100 rockets in flight over a field of crates, against the same 100
// bodies flying the same way without the rocket behaviour (its time-out sequence and contact
// handling on top of the physics).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/Comparison.h"
#include "combat/Classes.h"
#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/BehaviourRegistry.h"

namespace {

constexpr int kProjectiles = 100;
constexpr int kCrates = 200;
constexpr float kFrame = 1.0f / 60.0f;

const engine::BehaviourRegistry& registry() {
  static const engine::BehaviourRegistry made = [] {
    engine::BehaviourRegistry r;
    combat::registerClasses(r);
    return r;
  }();
  return made;
}

// A field of resting crates and 100 bodies flying out from a ring high above it, so that none
// strikes anything while measured; `rockets` gives each body the rocket behaviour.
struct Range {
  engine::Log log;
  engine::Scene scene{log, 1};

  explicit Range(bool rockets) {
    log.setEcho(false);
    scene.setCatalog(&registry());
    engine::GameObject& ground = scene.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>().setSize({400, 1, 400});
    for (int i = 0; i < kCrates; ++i) {
      engine::GameObject& crate = scene.createObject("Crate");
      crate.transform().setPosition({float(i % 20) * 3.0f - 30.0f, 0.5f, float(i / 20) * 3.0f - 15.0f});
      crate.addComponent<engine::BoxCollider>();
      crate.addComponent<engine::Rigidbody>().setMass(5.0f);
    }
    for (int i = 0; i < kProjectiles; ++i) {
      engine::GameObject& shot = scene.createObject("Rocket");
      const float angle = 6.2831853f * float(i) / float(kProjectiles);
      shot.transform().setPosition({20.0f * std::cos(angle), 30.0f + float(i % 5), 20.0f * std::sin(angle)});
      shot.addComponent<engine::SphereCollider>().setRadius(0.12f);
      auto& body = shot.addComponent<engine::Rigidbody>();
      body.useGravity = false;
      if (rockets) shot.addComponent<combat::Rocket1>().timeOut = 1e6f;
      // Flying off high above the crates, so that none strikes anything.
      body.setVelocity({-20.0f * std::sin(angle), 0.0f, 20.0f * std::cos(angle)});
    }
    for (int i = 0; i < 30; ++i) scene.step(kFrame);  // crates settle, rockets start
  }
};

void frames(benchmark::State& state, bool rockets) {
  Range range(rockets);
  for (auto _ : state) range.scene.step(kFrame);
}

const bool registered = [] {
  bench::compare(
      "100 rockets in flight (one frame)", [](benchmark::State& s) { frames(s, true); },
      [](benchmark::State& s) { frames(s, false); }, 1.3);
  return true;
}();

}  // namespace
