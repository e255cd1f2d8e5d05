#include <glm/geometric.hpp>

#include "engine/core/Euler.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// The expected falls and speeds are worked out with this value, so it has to equal the world's
// gravity.
constexpr float kG = 9.81f;

TEST_F(PhysicsTest, FreeFallFollowsGravityOverTime) {
  Rigidbody& body = *ball("ball", {0, 100, 0}, 0.5f).getComponent<Rigidbody>();
  const int n = 50;
  steps(n);
  const float t = n * kStep;
  EXPECT_NEAR(body.velocity().y, -kG * t, 1e-3f);
  // Semi-implicit Euler lands within half a step's travel of the analytic ½gt².
  const float fallen = 100.0f - body.transform().position().y;
  EXPECT_NEAR(fallen, 0.5f * kG * t * t, 0.5f * kG * kStep * t + 1e-3f);
  // Velocity is updated before position, so step i moves the ball g·h²·i. For 50 steps the sum 1 +
  // … + 50 = 1275 gives 5.003 m, against 4.905 m from the formula above.
  EXPECT_NEAR(fallen, kG * kStep * kStep * n * (n + 1) / 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, DragScalesVelocityEachStep) {
  struct Case {
    float drag;
    float angularDrag;
  } cases[] = {{0.0f, 0.0f}, {1.5f, 3.0f}, {49.0f, 10.0f}, {80.0f, 60.0f}};  // the last clamps to 0
  for (const Case& c : cases) {
    GameObject& o = ball("spinner", {0, 10, 0}, 0.5f);
    Rigidbody& body = *o.getComponent<Rigidbody>();
    body.useGravity = false;
    body.drag = c.drag;
    body.angularDrag = c.angularDrag;
    body.setVelocity({3, 0, 0});
    body.setAngularVelocity({0, 2, 0});
    const int n = 10;
    steps(n);
    // Each step multiplies the speed by 1 − drag·h, never below 0. Drag 1.5 gives 0.97 a step, so
    // 3 m/s becomes about 2.21 after ten. Drag 80 would give −0.6 and turn the body round without
    // the limit.
    const float k = std::pow(std::max(0.0f, 1.0f - c.drag * kStep), float(n));
    const float ka = std::pow(std::max(0.0f, 1.0f - c.angularDrag * kStep), float(n));
    EXPECT_NEAR(body.velocity().x, 3.0f * k, 1e-4f) << "drag " << c.drag;
    EXPECT_NEAR(body.angularVelocity().y, 2.0f * ka, 1e-4f) << "angular drag " << c.angularDrag;
    o.destroy();
    // The destroy is carried out during this step, so the next case's ball does not start inside
    // this one.
    steps(1);
  }
}

TEST_F(PhysicsTest, SpinIsCappedAtMaxAngularVelocityKeepingItsAxis) {
  Rigidbody& capped = *ball("capped", {0, 10, 0}, 0.5f).getComponent<Rigidbody>();
  Rigidbody& free = *ball("free", {5, 10, 0}, 0.5f).getComponent<Rigidbody>();
  for (Rigidbody* body : {&capped, &free}) {
    body->useGravity = false;
    body->angularDrag = 0.0f;
  }
  capped.maxAngularVelocity = 7.0f;
  steps(1);
  // VelocityChange ignores inertia, so this asks for 500 rad/s outright (a 3-4-5 triangle). Scaled
  // to 7 it is (4.2, 0, 5.6), which keeps the x to z ratio of 0.75.
  for (Rigidbody* body : {&capped, &free}) body->addTorque({300, 0, 400}, ForceMode::VelocityChange);
  steps(1);
  EXPECT_NEAR(glm::length(capped.angularVelocity()), 7.0f, 1e-3f);
  EXPECT_NEAR(capped.angularVelocity().x / capped.angularVelocity().z, 0.75f, 1e-3f);
  EXPECT_NEAR(glm::length(free.angularVelocity()), 500.0f, 0.5f) << "no cap unless set";
}

TEST_F(PhysicsTest, ForceModesAgreeOverOneStep) {
  // Each mode with its equivalent for a 2 kg body: all must end the step at the same velocity.
  const glm::vec3 force(10, 0, 0);
  struct Case {
    ForceMode mode;
    glm::vec3 amount;
  } cases[] = {{ForceMode::Force, force},
               {ForceMode::Impulse, force * kStep},
               {ForceMode::Acceleration, force / 2.0f},
               {ForceMode::VelocityChange, force * kStep / 2.0f}};
  std::vector<Rigidbody*> bodies;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Rigidbody& body = *ball("b", {3.0f * float(i), 10, 0}, 0.5f).getComponent<Rigidbody>();
    body.setMass(2);
    body.useGravity = false;
    bodies.push_back(&body);
  }
  steps(1);
  for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->addForce(cases[i].amount, cases[i].mode);
  steps(1);
  for (Rigidbody* body : bodies) EXPECT_NEAR(body->velocity().x, 0.1f, 1e-5f);
  // A continuous force is cleared after its step.
  steps(3);
  EXPECT_NEAR(bodies[0]->velocity().x, 0.1f, 1e-5f);
}

TEST_F(PhysicsTest, RelativeForceActsAlongTheBodysAxes) {
  GameObject& o = ball("b", {0, 10, 0}, 0.5f);
  o.transform().setRotation(eulerToQuat({0, 90, 0}));  // forward is world +X
  Rigidbody& body = *o.getComponent<Rigidbody>();
  body.useGravity = false;
  body.addRelativeForce({0, 0, 5}, ForceMode::VelocityChange);
  body.addRelativeTorque({0, 0, 1}, ForceMode::VelocityChange);  // about its forward axis
  steps(1);
  // Taken along world axes, the push would show up in z instead.
  EXPECT_NEAR(body.velocity().x, 5.0f, 1e-4f);
  EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f);
  EXPECT_NEAR(body.angularVelocity().x, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, ForceOffCentreTurnsTheBody) {
  Rigidbody& body = *box("b", {0, 10, 0}, {1, 1, 1}, true).getComponent<Rigidbody>();
  body.useGravity = false;
  body.addForceAtPosition({0, 0, 1}, {1, 10, 0}, ForceMode::Impulse);
  steps(1);
  // r × F = (1,0,0) × (0,0,1) = (0,−1,0): it turns about −Y, and moves as a central impulse would.
  EXPECT_LT(body.angularVelocity().y, -0.1f);
  EXPECT_NEAR(body.velocity().z, 1.0f, 1e-4f);
  // A point's velocity is v + ω × r. With r one metre along x, its z part is 1 − ω.y, faster than
  // the centre because ω.y is negative.
  EXPECT_NEAR(body.pointVelocity({1, 10, 0}).z, 1.0f - body.angularVelocity().y, 1e-3f);
}

TEST_F(PhysicsTest, CentreOfMassAndSettingsFollowTheColliders) {
  GameObject& o = scene.createObject("body");
  o.transform().setPosition({0, 10, 0});
  Rigidbody& body = o.addComponent<Rigidbody>();
  body.useGravity = false;
  GameObject& heavy = scene.createObject("heavy", &o);
  heavy.transform().setLocalPosition({2, 0, 0});
  heavy.addComponent<BoxCollider>().setSize({2, 2, 2});  // 8 m³ at x = 2
  GameObject& light = scene.createObject("light", &o);
  light.transform().setLocalPosition({-2, 0, 0});
  light.addComponent<BoxCollider>().setSize({1, 1, 1});  // 1 m³ at x = −2
  steps(1);
  EXPECT_NEAR(body.worldCenterOfMass().x, (8 * 2.0f + 1 * -2.0f) / 9.0f, 1e-3f);
  EXPECT_EQ(heavy.getComponent<BoxCollider>()->attachedRigidbody(), &body);

  // Run-time changes of the fields take effect in the next step.
  body.setMass(4);
  body.useGravity = true;
  body.addForce({8, 0, 0});
  steps(1);
  EXPECT_NEAR(body.velocity().x, 8.0f / 4.0f * kStep, 1e-5f);
  EXPECT_NEAR(body.velocity().y, -kG * kStep, 1e-4f);

  // So do changed sizes of its colliders: equal boxes put the centre of mass half way.
  heavy.getComponent<BoxCollider>()->setSize({1, 1, 1});
  steps(1);
  EXPECT_NEAR(body.worldCenterOfMass().x - o.transform().position().x, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, TeleportByTransformAndWriteBack) {
  GameObject& o = ball("b", {0, 10, 0}, 0.5f);
  Rigidbody& body = *o.getComponent<Rigidbody>();
  steps(2);
  EXPECT_LT(o.transform().position().y, 10.0f);
  o.transform().setPosition({5, 20, 0});
  steps(1);
  EXPECT_NEAR(o.transform().position().x, 5.0f, 1e-5f);
  // The new place must win over the body's old one. Three steps of fall speed cost only about
  // 0.012 m here.
  EXPECT_GT(o.transform().position().y, 19.9f);
  EXPECT_NEAR(body.position().x, 5.0f, 1e-5f);
}

TEST_F(PhysicsTest, BodiesComeToRestAndSleepUntilWoken) {
  ground();
  Rigidbody& body = *box("crate", {0, 0.5f, 0}, {1, 1, 1}, true).getComponent<Rigidbody>();
  steps(200);
  EXPECT_TRUE(body.isSleeping());
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.05f);
  body.addForce({0, 1000, 0});
  // addForce() wakes the body at once, before any step runs.
  EXPECT_FALSE(body.isSleeping());
  steps(1);
  EXPECT_GT(body.velocity().y, 0.0f);

  // Put to sleep in mid-air it hangs there until woken.
  body.transform().setPosition({0, 5, 0});
  body.setVelocity({0, 0, 0});
  // Lets the body take up its new place before it is put to sleep.
  steps(1);
  body.sleep();
  const float hanging = body.transform().position().y;
  steps(10);
  EXPECT_TRUE(body.isSleeping());
  // Compared exactly: a sleeping body is not moved at all, not even by rounding.
  EXPECT_EQ(body.transform().position().y, hanging);
  body.wakeUp();
  steps(10);
  EXPECT_LT(body.transform().position().y, 4.9f);
}

TEST_F(PhysicsTest, ASleepingBodyStruckByAnAwakeOneMovesAndComesToRestAgain) {
  ground();
  GameObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, true);
  Rigidbody& body = *crate.getComponent<Rigidbody>();
  body.interpolate = true;
  body.setMass(10.0f);  // nudged along the ground, not knocked off it
  steps(200);
  ASSERT_TRUE(body.isSleeping());
  box("striker", {-3, 0.5f, 0}, {1, 1, 1}, true).getComponent<Rigidbody>()->setVelocity({60, 0, 0});
  // Fast enough to meet it in the step their bounds first overlap: woken inside that step and
  // written back in it.
  for (int i = 0; i < 30; ++i) {
    steps(1);
    ASSERT_LT(glm::distance(crate.transform().position(), body.position()), 1e-6f) << "step " << i;
  }
  EXPECT_GT(crate.transform().position().x, 0.02f);
  for (int i = 0; i < 1000 && !body.isSleeping(); ++i) steps(1);
  ASSERT_TRUE(body.isSleeping());
  scene.step(kStep / 2);  // drawn between two steps: a resting body is drawn where it rests
  EXPECT_EQ(body.renderPosition(), crate.transform().position());
}

TEST_F(PhysicsTest, KinematicBodyMovesByCodeAndPushes) {
  ground();
  GameObject& pusher = box("pusher", {-2, 0.5f, 0}, {1, 1, 1}, true);
  Rigidbody& kin = *pusher.getComponent<Rigidbody>();
  kin.setKinematic(true);
  Rigidbody& crate = *box("crate", {0, 0.5f, 0}, {1, 1, 1}, true).getComponent<Rigidbody>();
  steps(5);
  for (int i = 0; i < 50; ++i) {
    kin.movePosition(kin.position() + glm::vec3(0.05f, 0, 0));
    steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-3f);
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-3f);  // no gravity on a kinematic body
  EXPECT_GT(crate.transform().position().x, 1.2f);
}

TEST_F(PhysicsTest, InterpolationBlendsTheLastTwoSteps) {
  GameObject& o = ball("b", {0, 10, 0}, 0.5f);
  Rigidbody& body = *o.getComponent<Rigidbody>();
  body.useGravity = false;
  body.interpolate = true;
  body.setVelocity({1, 0, 0});
  // Two steps are needed, as the blend runs between the last two positions.
  steps(2);
  const float current = o.transform().position().x;
  scene.step(kStep / 2);  // half-way to the next step: drawn between the last two
  // Half a step of frame time draws the body midway between them, 0.01 m behind the latest at 1
  // m/s.
  EXPECT_NEAR(body.renderPosition().x, current - 0.5f * kStep, 1e-4f);
  body.interpolate = false;
  EXPECT_NEAR(body.renderPosition().x, current, 1e-5f);
}

TEST_F(PhysicsTest, CopiesGetTheirOwnBodies) {
  GameObject& original = ball("b", {0, 10, 0}, 0.5f);
  original.getComponent<Rigidbody>()->setMass(3);
  GameObject& copy = scene.instantiate(original, glm::vec3(5, 10, 0), glm::quat(1, 0, 0, 0));
  steps(1);
  EXPECT_EQ(world().bodyCount(), 2u);
  EXPECT_EQ(copy.getComponent<Rigidbody>()->mass(), 3.0f);
  copy.getComponent<Rigidbody>()->setVelocity({0, 5, 0});
  steps(1);
  EXPECT_GT(copy.transform().position().y, original.transform().position().y + 0.05f);
}

TEST_F(PhysicsTest, ManyBodiesMadeAndDestroyedLeaveNothingBehind) {
  ground();
  for (int round = 0; round < 10; ++round) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 1000; ++i) {
      // Fills a grid 40 wide, where the integer division picks the row: i = 85 lands at x = 5, y =
      // 3. Balls and boxes lie in separate planes, so nothing overlaps at the start.
      GameObject& o = i % 2 ? ball("b", {float(i % 40), 1.0f + float(i / 40), 0}, 0.4f)
                            : box("c", {float(i % 40), 1.0f + float(i / 40), 3}, {0.8f, 0.8f, 0.8f}, true);
      made.push_back(&o);
    }
    steps(1);
    for (GameObject* o : made) o->destroy();
    steps(1);
  }
  EXPECT_EQ(world().bodyCount(), 0u);
  // The one collider left is the ground's, which has no body and so is missing from the count
  // above.
  EXPECT_EQ(world().colliderCount(), 1u);
}

}  // namespace
