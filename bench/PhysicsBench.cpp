// One physics step of 500 mixed bodies resting on the ground, with their contact events, against
// Bullet stepping the same bodies directly; a raycast through the wrapper against rayTest; and a
// step of 1 000 boxes asleep on the ground against the same boxes kept awake.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/BulletWorld.h"
#include "bench/Comparison.h"
#include "engine/app/SceneSetup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// EngineScene and RawWorld lay out the same ground and the same 500 bodies from placeOf and settle
// them for 30 steps, so the step and ray loops compare equal worlds. RestingBoxes serves both
// sides of the sleep comparison, where waking the boxes before each step is the only difference.
// Each benchmark builds its world before its timed loop and then drives the physics directly.
constexpr int kBodies = 500;
constexpr int kColumns = 25;
constexpr float kSpacing = 1.5f;
constexpr float kStep = 0.02f;

// 25 columns by 20 rows: body 499 stands at x = 36, z = 28.5. Bodies are 1 m across, so neighbours
// start 0.5 m apart, just touching the ground at y = 0.
glm::vec3 placeOf(int i) { return {float(i % kColumns) * kSpacing, 0.5f, float(i / kColumns) * kSpacing}; }

class ContactCounter : public engine::Behaviour {
public:
  int events = 0;

protected:
  void onCollisionEnter(const engine::Collision&) override { ++events; }
  // Reading the contact list makes the handler use the event's data; a stay event adds one however
  // many points it has.
  void onCollisionStay(const engine::Collision& c) override { events += int(c.contacts.size() > 0); }
};

struct EngineScene {
  engine::Log log;
  // Order matters here: setup needs log, and scene is a reference obtained from setup.
  engine::SceneSetup setup{nullptr, log, {.seed = 1}};
  engine::Scene& scene = setup.scene();
  std::vector<engine::Rigidbody*> bodies;

  EngineScene() {
    log.setEcho(false);
    engine::GameObject& ground = scene.createObject("ground");
    ground.transform().setPosition({18, -0.5f, 15});
    ground.addComponent<engine::BoxCollider>().setSize({60, 1, 60});
    for (int i = 0; i < kBodies; ++i) {
      engine::GameObject& o = scene.createObject("body");
      o.transform().setPosition(placeOf(i));
      // The remainder picks the shape, giving 167 boxes, 167 spheres and 166 capsules; RawWorld
      // uses the same rule.
      if (i % 3 == 0) o.addComponent<engine::BoxCollider>();
      if (i % 3 == 1) o.addComponent<engine::SphereCollider>();
      if (i % 3 == 2) {
        auto& capsule = o.addComponent<engine::CapsuleCollider>();
        capsule.setHeight(1);
        capsule.setDirection(0);  // lying down
      }
      o.addComponent<ContactCounter>();
      bodies.push_back(&o.addComponent<engine::Rigidbody>());
    }
    for (int i = 0; i < 30; ++i) scene.step(kStep);  // settled on the ground
  }
};

struct RawWorld : bench::BulletWorld {
  // Bodies keep raw pointers to their shapes. Members are destroyed in reverse order, so declaring
  // shapes first makes them outlive the bodies.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  btRigidBody& add(std::unique_ptr<btCollisionShape> shape, float mass, const btVector3& at) {
    btVector3 inertia(0, 0, 0);
    // Mass 0 makes a static body in Bullet, which keeps zero inertia; the ground is added this
    // way.
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform.setOrigin(at);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    shapes.push_back(std::move(shape));
    world.addRigidBody(bodies.back().get());
    return *bodies.back();
  }

  RawWorld() {
    // Set before any body is added, because addRigidBody hands the world's gravity to each dynamic
    // body.
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet takes half extents, so this equals the 60 × 1 × 60 ground in EngineScene.
    add(std::make_unique<btBoxShape>(btVector3(30, 0.5f, 30)), 0, btVector3(18, -0.5f, 15));
    for (int i = 0; i < kBodies; ++i) {
      const glm::vec3 p = placeOf(i);
      std::unique_ptr<btCollisionShape> shape;
      if (i % 3 == 0) shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
      if (i % 3 == 1) shape = std::make_unique<btSphereShape>(0.5f);
      // The second argument is the length between the cap centres, not the whole length: 0 plus
      // two 0.5 caps gives the 1 m of the engine's capsule.
      if (i % 3 == 2) shape = std::make_unique<btCapsuleShapeX>(0.5f, 0.0f);
      add(std::move(shape), 1, btVector3(p.x, p.y, p.z));
    }
    // With 0 substeps Bullet advances by exactly the time passed in, one step per call, without
    // accumulating a remainder.
    for (int i = 0; i < 30; ++i) world.stepSimulation(kStep, 0, kStep);
  }
  // The bodies must leave the world before their owning pointers delete them, and this body runs
  // before the members are destroyed.
  ~RawWorld() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
};

// Bodies at rest fall asleep; each step starts with all of them awake, on both sides alike.
void engineStep(benchmark::State& state) {
  EngineScene s;
  engine::PhysicsWorld& world = engine::PhysicsWorld::of(s.scene);
  for (auto _ : state) {
    for (engine::Rigidbody* b : s.bodies) b->wakeUp();
    world.step(kStep);
  }
}

void rawStep(benchmark::State& state) {
  RawWorld w;
  for (auto _ : state) {
    // Starts at 1 because bodies[0] is the static ground. Activating also resets the sleep timer.
    for (std::size_t i = 1; i < w.bodies.size(); ++i) w.bodies[i]->activate(true);
    w.world.stepSimulation(kStep, 0, kStep);
  }
}

// Boxes on a ground, settled; a grid of 40 × 25 with room between them.
struct RestingBoxes {
  static constexpr int kBoxes = 1000;
  engine::Log log;
  engine::Scene scene{log, 1};
  std::vector<engine::Rigidbody*> bodies;

  RestingBoxes() {
    log.setEcho(false);
    engine::GameObject& ground = scene.createObject("ground");
    ground.transform().setPosition({40, -0.5f, 25});
    ground.addComponent<engine::BoxCollider>().setSize({100, 1, 70});
    for (int i = 0; i < kBoxes; ++i) {
      engine::GameObject& o = scene.createObject("box");
      // Centres are 2 m apart, leaving 1 m between boxes, so none touches another and each can
      // fall asleep on its own.
      o.transform().setPosition({float(i % 40) * 2.0f, 0.5f, float(i / 40) * 2.0f});
      o.addComponent<engine::BoxCollider>();
      bodies.push_back(&o.addComponent<engine::Rigidbody>());
    }
    // 200 steps of 0.02 s make 4 s. A box still awake afterwards aborts the run, since
    // sleepingStep would then time moving bodies.
    for (int i = 0; i < 200; ++i) scene.step(kStep);  // past Bullet's two seconds before sleep
    for (engine::Rigidbody* b : bodies)
      if (!b->isSleeping()) std::abort();
  }
};

void sleepingStep(benchmark::State& state) {
  RestingBoxes boxes;
  engine::PhysicsWorld& world = engine::PhysicsWorld::of(boxes.scene);
  for (auto _ : state) world.step(kStep);
}

void awakeStep(benchmark::State& state) {
  RestingBoxes boxes;
  engine::PhysicsWorld& world = engine::PhysicsWorld::of(boxes.scene);
  for (auto _ : state) {
    // The cost of this loop counts towards the awake side.
    for (engine::Rigidbody* b : boxes.bodies) b->wakeUp();
    world.step(kStep);
  }
}

void engineRay(benchmark::State& state) {
  EngineScene s;
  int i = 0;
  for (auto _ : state) {
    const glm::vec3 p = placeOf(i++ % kBodies);
    auto hit = engine::raycast(s.scene, {p.x, 10, p.z}, {0, -1, 0});
    benchmark::DoNotOptimize(hit);
  }
}

void rawRay(benchmark::State& state) {
  RawWorld w;
  int i = 0;
  for (auto _ : state) {
    const glm::vec3 p = placeOf(i++ % kBodies);
    // Bullet wants two end points rather than a direction, so the far one is put 10 km down. The
    // callback keeps the nearest hit, which is the body and not the ground below it.
    const btVector3 from(p.x, 10, p.z), to(p.x, -1e4f, p.z);
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    w.world.rayTest(from, to, hit);
    benchmark::DoNotOptimize(hit.m_collisionObject);
  }
}

const bool registered = [] {
  bench::compare("physics step, 500 bodies with contact events vs raw Bullet", engineStep, rawStep, 1.25);
  bench::compare("raycast vs rayTest", engineRay, rawRay, 1.2);
  // The goal is a ratio: a step with all boxes asleep may take at most 3% of the awake step.
  bench::compare("step of 1 000 boxes asleep vs awake", sleepingStep, awakeStep, 0.03);
  return true;
}();

}  // namespace
