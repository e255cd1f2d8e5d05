/*
 * Checks that a force or torque holding NaN or infinity ends the process with a message saying so,
 * in builds that keep their assertions.
 */
#include <limits>

#include "tests/engine/physics/PhysicsFixture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A non-finite force would poison the body's pose for good; only a bug upstream makes one.
TEST_F(PhysicsTest, NonFiniteForcesAndTorquesStopABuildWithAssertions) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are compiled out of this build (debug and sanitize have them)";
#endif
  // The threadsafe style runs the test binary afresh for each death statement, so threads already
  // running here cannot disturb the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ground();
  engine::Rigidbody& body = *ball("Ball", {0, 2, 0}, 0.5f).getComponent<engine::Rigidbody>();
  steps(1);
  EXPECT_DEATH(body.addForce({0, kNaN, 0}), "addForce was given a force that is not finite");
  EXPECT_DEATH(body.addForceAtPosition({kInfinity, 0, 0}, {0, 2, 0}), "not finite");
  // The message names addTorque although the relative form is called.
  EXPECT_DEATH(body.addRelativeTorque({0, 0, -kInfinity}, engine::ForceMode::Impulse),
               "addTorque was given a torque that is not finite");
}

}  // namespace
