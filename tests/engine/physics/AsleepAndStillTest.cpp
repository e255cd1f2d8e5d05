// A sleeping body and still scenery are looked at only when something writes to them: every way
// of writing must still reach the simulation.
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/scene/BehaviourRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

constexpr int kSettle = 200;  // past Bullet's two seconds at rest before a body sleeps

// Writes a Rigidbody field the way scene files and scenarios do: by name, through the registry.
void writeBodyField(Rigidbody& body, const char* name, const nlohmann::json& value) {
  struct Fields : LoadContext {
    void error(const std::string&, const std::string& message) override { ADD_FAILURE() << message; }
    void referObject(const std::string&, const std::string&, ObjectHandle*) override {}
    ObjectHandle prefab(const std::string&, const std::string&) override { return {}; }
  } context;
  BehaviourRegistry registry;
  registerPhysicsClasses(registry);
  registry.find("Rigidbody")->findField(name)->read(body, value, context, "/");
}

// The height of the first surface straight below (x, 10, z), or nothing.
std::optional<float> surfaceBelow(Scene& scene, float x, float z) {
  const auto hit = raycast(scene, {x, 10, z}, {0, -1, 0});
  if (!hit) return std::nullopt;
  return hit->point.y;
}

TEST_F(PhysicsTest, WritesToASleepingBodyTakeEffect) {
  constexpr int kStruckLayer = 5;
  world().setLayersCollide(0, kStruckLayer, false);
  ground();
  struct Case {
    const char* what;
    std::function<void(GameObject& crate)> write;
    std::function<void(GameObject& crate, glm::vec3 rest)> check;
  } cases[] = {
      {"setVelocity",
       [](GameObject& crate) { crate.getComponent<Rigidbody>()->setVelocity({0, 0, 2}); },
       [](GameObject& crate, glm::vec3 rest) { EXPECT_GT(crate.transform().position().z, rest.z + 0.02f); }},
      {"Transform written",
       [](GameObject& crate) { crate.transform().setPosition(crate.transform().position() + glm::vec3(0, 0, 4)); },
       [this](GameObject& crate, glm::vec3 rest) {
         EXPECT_NEAR(crate.getComponent<Rigidbody>()->position().z, rest.z + 4, 1e-4f);
         EXPECT_NEAR(surfaceBelow(scene, rest.x, rest.z + 4).value_or(0), 1.0f, 1e-2f);  // Bullet has it there
         EXPECT_NEAR(surfaceBelow(scene, rest.x, rest.z).value_or(1), 0.0f, 1e-3f);
       }},
      {"mass field written",  // an impulse after the next step meets the new mass
       [](GameObject& crate) { writeBodyField(*crate.getComponent<Rigidbody>(), "mass", 4.0f); },
       [](GameObject& crate, glm::vec3) {
         Rigidbody& body = *crate.getComponent<Rigidbody>();
         body.addForce({0, 0, 4}, ForceMode::Impulse);
         EXPECT_NEAR(body.velocity().z, 1.0f, 1e-4f);
       }},
      {"isKinematic field written",  // a heavy ball then bounces off instead of knocking it away
       [](GameObject& crate) { writeBodyField(*crate.getComponent<Rigidbody>(), "isKinematic", true); },
       [this](GameObject& crate, glm::vec3 rest) {
         GameObject& ball = this->ball("ball", rest + glm::vec3(-3, 0, 0), 0.5f);
         ball.getComponent<Rigidbody>()->setMass(50);
         ball.getComponent<Rigidbody>()->setVelocity({15, 0, 0});
         steps(30);
         EXPECT_NEAR(glm::distance(crate.transform().position(), rest), 0.0f, 1e-4f);
         EXPECT_LT(ball.transform().position().x, rest.x);
         ball.destroy();
       }},
      {"layer changed",  // a ball then passes through it
       [](GameObject& crate) { crate.setLayer(kStruckLayer); },
       [this](GameObject& crate, glm::vec3 rest) {
         GameObject& ball = this->ball("ball", rest + glm::vec3(-3, 0.2f, 0), 0.3f);
         ball.getComponent<Rigidbody>()->setVelocity({15, 0, 0});
         steps(30);
         EXPECT_NEAR(glm::distance(crate.transform().position(), rest), 0.0f, 1e-4f);
         EXPECT_GT(ball.transform().position().x, rest.x + 1);
         ball.destroy();
       }},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    GameObject& crate = box(cases[i].what, {5.0f * float(i) - 10.0f, 0.5f, 0}, {1, 1, 1}, true);
    steps(kSettle);
    ASSERT_TRUE(crate.getComponent<Rigidbody>()->isSleeping());
    const glm::vec3 rest = crate.transform().position();
    cases[i].write(crate);
    steps(1);
    cases[i].check(crate, rest);
  }
}

TEST_F(PhysicsTest, AColliderMovedUnderASleepingBodyReshapesIt) {
  ground();
  GameObject& cart = box("cart", {0, 0.5f, 0}, {1, 1, 1}, true);
  GameObject& arm = box("arm", {1, 0.5f, 0}, {1, 1, 1});
  arm.setParent(&cart);
  Rigidbody& body = *cart.getComponent<Rigidbody>();
  steps(50);
  body.sleep();
  steps(2);
  ASSERT_TRUE(body.isSleeping());
  ASSERT_EQ(arm.getComponent<BoxCollider>()->attachedRigidbody(), &body);
  EXPECT_NEAR(surfaceBelow(scene, 1, 0).value_or(0), 1.0f, 1e-2f);

  arm.transform().setLocalPosition({0, 1, 0});  // from beside the cart onto it
  steps(1);
  EXPECT_TRUE(body.isSleeping());
  EXPECT_NEAR(surfaceBelow(scene, 1, 0).value_or(1), 0.0f, 1e-3f);
  EXPECT_NEAR(surfaceBelow(scene, 0, 0).value_or(0), 2.0f, 1e-2f);
}

TEST_F(PhysicsTest, StillCollidersFollowTheirAncestorsAndNewParents) {
  GameObject& stand = scene.createObject("stand");
  GameObject& post = box("post", {0, 0.5f, 0}, {1, 1, 1});
  post.setParent(&stand);
  steps(1);
  // Moved twice between two steps: the second write finds the stand's pose stale already.
  stand.transform().setPosition({5, 0, 0});
  stand.transform().setPosition({10, 0, 0});
  steps(1);
  EXPECT_FALSE(surfaceBelow(scene, 0, 0));
  EXPECT_NEAR(surfaceBelow(scene, 10, 0).value_or(0), 1.0f, 1e-4f);

  // Put under a body it becomes part of it and rides along; taken out it stands still again.
  GameObject& cart = ball("cart", {20, 5, 0}, 0.5f);
  Rigidbody& body = *cart.getComponent<Rigidbody>();
  body.useGravity = false;
  post.setParent(&cart);
  steps(1);
  EXPECT_EQ(post.getComponent<BoxCollider>()->attachedRigidbody(), &body);
  body.setVelocity({0, 0, 5});
  steps(10);
  const glm::vec3 carried = post.transform().position();
  EXPECT_GT(carried.z, 0.9f);
  EXPECT_NEAR(surfaceBelow(scene, carried.x, carried.z).value_or(0), carried.y + 0.5f, 1e-3f);
  post.setParent(nullptr);
  steps(10);
  EXPECT_EQ(post.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(post.transform().position(), carried);
  EXPECT_NEAR(surfaceBelow(scene, carried.x, carried.z).value_or(0), carried.y + 0.5f, 1e-3f);
}

}  // namespace
