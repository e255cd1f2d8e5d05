#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Euler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "sandbox/Engine.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class MotorTest : public SandboxTest {};

// The reaction pushes along the motor's own axes: a motor yawed by 90° has forward = +X and
// right = −Z in the world.
TEST_F(MotorTest, ThrustAlongOwnUpAndReactionAlongOwnAxesByNumber) {
  // Unit directions: numbers 1 and 3 push along −forward and +forward, 2 and 4 along +right and
  // −right. Number 7 must give no reaction but still the full thrust.
  struct Case {
    int engNum;
    glm::vec3 reactionUnrotated;
    glm::vec3 reactionYawed;
  } const cases[] = {
      {1, {0, 0, -1}, {-1, 0, 0}},
      {2, {1, 0, 0}, {0, 0, -1}},
      {3, {0, 0, 1}, {1, 0, 0}},
      {4, {-1, 0, 0}, {0, 0, 1}},
      {7, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.engNum);
    auto& engine = m_scene->createObject("Motor").addComponent<Engine>();
    engine.engNum = c.engNum;
    engine.maxPower = 8.0f;
    engine.throttle = 25.0f;  // 2 N
    expectNear(engine.thrustForce(), {0, 2, 0});
    expectNear(engine.reactionForce(), c.reactionUnrotated * 2.0f);
    engine.transform().setRotation(engine::eulerToQuat({0, 90, 0}));
    expectNear(engine.reactionForce(), c.reactionYawed * 2.0f);
    // This replaces the yaw rather than adding to it. The roll turns the motor's up from +Y to −X,
    // so 2 N of thrust become (−2, 0, 0).
    engine.transform().setRotation(engine::eulerToQuat({0, 0, 90}));  // rolled onto its side
    expectNear(engine.thrustForce(), {-2, 0, 0});
  }
}

TEST_F(MotorTest, ForcesReachTheMotorsBodyEveryStep) {
  engine::PhysicsWorld::of(*m_scene).setGravity({0, 0, 0});
  auto& motor = m_scene->createObject("Motor");
  auto& body = motor.addComponent<engine::Rigidbody>();
  body.setMass(0.5f);
  body.angularDrag = 0.0f;
  auto& engine = motor.addComponent<Engine>();
  engine.engNum = 2;
  engine.maxPower = 10.0f;
  engine.throttle = 50.0f;  // 5 N up and 5 N along +right on 0.5 kg
  stepFrames(10);           // 0.2 s
  expectNear(body.velocity(), {2.0f, 2.0f, 0.0f});
}

TEST_F(MotorTest, ThrottleStaysWithinZeroToHundred) {
  auto& engine = m_scene->createObject("Motor").addComponent<Engine>();
  struct Case {
    // Starting from 10 shows that a bad value is refused, not clamped: −0.1 leaves 10, not 0. NAN
    // has its own row because ordered comparisons with it are false, so a check for "too low or
    // too high" alone would let it in.
    float start, set, expected;
  } const sets[] = {{10, 0, 0}, {10, 100, 100}, {10, 55.5f, 55.5f}, {10, -0.1f, 10}, {10, 100.1f, 10}, {10, NAN, 10}};
  for (const auto& c : sets) {
    engine.throttle = c.start;
    engine.SetThrottle(c.set);
    EXPECT_FLOAT_EQ(engine.getThrottle(), c.expected) << c.set;
  }
  // So close to the limit that a step must stop at exactly 100; the second call starts on the
  // limit itself.
  engine.throttle = 99.95f;
  engine.IncreaseThrottle();
  EXPECT_FLOAT_EQ(engine.throttle, 100.0f);
  engine.IncreaseThrottle();
  EXPECT_FLOAT_EQ(engine.throttle, 100.0f);
  engine.throttle = 0.05f;
  engine.DecreaseThrottle();
  EXPECT_FLOAT_EQ(engine.throttle, 0.0f);
  engine.DecreaseThrottle();
  EXPECT_FLOAT_EQ(engine.throttle, 0.0f);
  engine.throttle = 40.0f;
  engine.CutEngine();
  EXPECT_FLOAT_EQ(engine.throttle, 0.0f);
}

}  // namespace
}  // namespace sandbox
