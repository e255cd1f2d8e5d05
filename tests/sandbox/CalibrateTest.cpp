#include <string>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "sandbox/Calibrate.h"
#include "sandbox/Debugger.h"
#include "sandbox/Engine.h"
#include "sandbox/FlightControlScript.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

class CalibrateTest : public SandboxTest {
protected:
  std::string newestLine() {
    const std::string& text = sandboxLog(*m_scene).text();
    return text.substr(0, text.find('\n'));
  }
  void expectCutAndOff(const Craft& craft) {
    EXPECT_FALSE(craft.controller->getComponent<Calibrate>()->calibrating);
    for (const Engine* motor : craft.motors) EXPECT_EQ(motor->throttle, 0.0f);
  }
};

// Without gravity any thrust moves the craft, so the stop is exact: the climb seen at a step is
// the one after the step before, 0.0006 n² m/s with n tenths of a percent; it first exceeds
// 0.01 m/s after 5 steps, so the sixth raise (0.6 %) is written and the motors are cut.
TEST_F(CalibrateTest, StopsAtTheFirstStepThatSeesTheCraftClimb) {
  engine::PhysicsWorld::of(*m_scene).setGravity({0, 0, 0});
  Craft craft = makeCraft(5.0f, 30.0f);
  craft.controller->getComponent<FlightControlScript>()->idleThrottle = 0.0f;
  stepFrames(1);
  craft.controller->getComponent<Calibrate>()->CalibLiftOff();
  stepFrames(6);
  EXPECT_EQ(newestLine(), "0.6");
  expectCutAndOff(craft);
  stepFrames(5);  // stays off
  EXPECT_EQ(newestLine(), "0.6");
  expectCutAndOff(craft);
}

TEST_F(CalibrateTest, FindsTheLiftOffThrottleOnTheGround) {
  makeGround();
  Craft craft = makeCraft(0.0f, 30.0f);
  craft.controller->getComponent<FlightControlScript>()->idleThrottle = 10.0f;
  stepFrames(25);  // settle on the ground
  craft.controller->getComponent<Calibrate>()->CalibLiftOff();
  stepFrames(200);
  // 2 kg hang on four 30 N motors: they lift it at 16.35 %.
  const float logged = std::stof(newestLine());
  EXPECT_GT(logged, 16.3f);
  EXPECT_LT(logged, 17.5f);
  expectCutAndOff(craft);
}

}  // namespace
}  // namespace sandbox
