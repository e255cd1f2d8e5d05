// One drone flying the test location headless (flight model, input, contacts, timed sequences,
// messages) in simulated seconds per wall-clock second, against a bare Bullet world holding the
// same bodies: the drone's box with its propeller and arm volumes moving along, and the static
// ground, wall, water, foliage and breakable box.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "apps/propstorm/GameClasses.h"
#include "bench/BulletWorld.h"
#include "bench/Comparison.h"
#include "drone/Drone_controleNew.h"
#include "engine/app/SceneSetup.h"
#include "engine/scene/SceneFiles.h"
#include "tests/drone/FlightPresets.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kStepsPerIteration = 50;  // one simulated second


struct DroneFlight {
  engine::Log log;
  engine::SceneFiles files{propstorm::gameClasses(), std::filesystem::path(PROPSTORM_CONTENT_DIR), log};
  engine::SceneSetup setup{&propstorm::gameClasses(), log, {.seed = 7}};
  engine::Scene& scene = setup.scene();
  int step = 0;

  DroneFlight() {
    log.setEcho(false);
    setup.store().addCoins(100);  // the balance holder hands the drone this balance
    drone_test::presetFlightKeys(setup.store());
    if (!files.load(scene, "scenes/test_ground.json")) std::abort();
    scene.find("Drone")->getComponent<drone::Drone_controleNew>()->pMyScore = 100;
  }

  // A slow circle a few metres up: throttle, roll and a little yaw, changed every few seconds.
  void fly() {
    const int phase = (step / 150) % 4;
    engine::InputState& input = setup.input();
    input.setAxis("Vertical key", phase == 0 ? 0.3f : 0.05f);
    input.setAxis("Horizontal_key2", phase == 1 ? 0.4f : (phase == 3 ? -0.4f : 0.0f));
    input.setAxis("Horizontal_key", phase == 2 ? 0.3f : 0.0f);
    setup.step(kStep);
    ++step;
  }
};

struct BareWorld : bench::BulletWorld {
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<btVector3> volumeOffsets;
  std::vector<btCollisionObject*> volumes;
  btRigidBody* drone = nullptr;

  btCollisionObject& addStatic(btVector3 halfExtents, btVector3 at, bool trigger) {
    shapes.push_back(std::make_unique<btBoxShape>(halfExtents));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shapes.back().get());
    object->getWorldTransform().setOrigin(at);
    if (trigger) object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world.addCollisionObject(object.get());
    objects.push_back(std::move(object));
    return *objects.back();
  }

  BareWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    addStatic({200, 0.5f, 200}, {0, -0.5f, 0}, false);
    addStatic({60, 20, 0.5f}, {0, 20, 30}, false);
    addStatic({10, 0.1f, 10}, {-40, 0, 0}, false);
    addStatic({1.5f, 1, 1.5f}, {20, 1, 0}, true);
    addStatic({0.5f, 0.5f, 0.5f}, {-15, 0.5f, 15}, false);
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.15f, 0.04f, 0.15f)));
    btVector3 inertia;
    shapes.back()->calculateLocalInertia(1.2f, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1.2f, nullptr, shapes.back().get(), inertia);
    info.m_startWorldTransform.setOrigin({0, 2, 0});
    auto body = std::make_unique<btRigidBody>(info);
    body->setActivationState(DISABLE_DEACTIVATION);
    drone = body.get();
    world.addRigidBody(drone);
    objects.push_back(std::move(body));
    // Four propeller and four arm volumes that follow the body.
    for (float x : {-0.16f, 0.16f})
      for (float z : {-0.16f, 0.16f}) {
        volumeOffsets.push_back({x, 0.05f, z});
        volumes.push_back(&addStatic({0.075f, 0.015f, 0.075f}, {x, 2.05f, z}, true));
        volumeOffsets.push_back({x / 2, 0, z / 2});
        volumes.push_back(&addStatic({0.02f, 0.015f, 0.02f}, {x / 2, 2, z / 2}, true));
      }
  }
  ~BareWorld() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }

  void step() {
    drone->applyCentralForce({0, 9.8f * 1.2f, 0});
    world.stepSimulation(kStep, 0, kStep);
    const btTransform& t = drone->getWorldTransform();
    for (std::size_t i = 0; i < volumes.size(); ++i) volumes[i]->getWorldTransform().setOrigin(t * volumeOffsets[i]);
  }
};

void droneFlight(benchmark::State& state) {
  DroneFlight flight;
  for (auto _ : state)
    for (int i = 0; i < kStepsPerIteration; ++i) flight.fly();
  state.counters["sim_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kStepsPerIteration * kStep, benchmark::Counter::kIsRate);
}

void bareBullet(benchmark::State& state) {
  BareWorld world;
  for (auto _ : state)
    for (int i = 0; i < kStepsPerIteration; ++i) world.step();
  state.counters["sim_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kStepsPerIteration * kStep, benchmark::Counter::kIsRate);
}

const bool registered = [] {
  bench::compareRate("drone flight vs bare Bullet, simulated s per s", "sim_s", droneFlight, bareBullet, 0.2);
  return true;
}();

}  // namespace
