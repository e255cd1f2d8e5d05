#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Euler.h"
#include "sandbox/AttitudeControl.h"
#include "sandbox/Debugger.h"
#include "sandbox/Engine.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

class AttitudeControlTest : public SandboxTest {
protected:
  AttitudeControlTest() {
    for (int i = 0; i < 4; ++i) {
      m_motors[static_cast<std::size_t>(i)] = &m_scene->createObject("Motor" + std::to_string(i + 1)).addComponent<Engine>();
      m_motors[static_cast<std::size_t>(i)]->engNum = i + 1;
    }
    m_control = &m_scene->createObject("FlightController").addComponent<AttitudeControl>();
    m_control->engine1 = &m_motors[0]->gameObject();
    m_control->engine2 = &m_motors[1]->gameObject();
    m_control->engine3 = &m_motors[2]->gameObject();
    m_control->engine4 = &m_motors[3]->gameObject();
  }
  void setThrottles(float a, float b, float c, float d) {
    m_motors[0]->throttle = a;
    m_motors[1]->throttle = b;
    m_motors[2]->throttle = c;
    m_motors[3]->throttle = d;
  }
  std::vector<float> throttles() const {
    return {m_motors[0]->throttle, m_motors[1]->throttle, m_motors[2]->throttle, m_motors[3]->throttle};
  }

  Motors m_motors{};
  AttitudeControl* m_control = nullptr;
};

// Each term is clamped into the window before the next one adds to it: pitch and roll first,
// then yaw. Adding the terms up first would give 20, 15, 15, 20.
TEST_F(AttitudeControlTest, MixesPitchRollThenYawClampingEachStepToTheWindow) {
  setThrottles(19, 16, 19, 16);
  m_control->mix(m_motors, /*uX=*/-4.0f, /*uY=*/-2.0f, /*uZ=*/3.0f);
  EXPECT_EQ(throttles(), (std::vector<float>{18, 17, 15, 20}));
}

TEST_F(AttitudeControlTest, WindowEdgeAboveHundredIsNotStored) {
  m_control->throtMin = 98.0f;
  m_control->throtMax = 103.0f;
  setThrottles(99, 99, 99, 99);
  m_control->mix(m_motors, 0.0f, 0.0f, 10.0f);  // motor 1 would be 103 %
  EXPECT_EQ(throttles(), (std::vector<float>{99, 99, 98, 99}));
}

TEST_F(AttitudeControlTest, AltitudeLoopMovesAFivePercentWindowBetweenTwoAndHundredThree) {
  struct Case {
    const char* what;
    float altitude;
    float expectedMin;
  } const cases[] = {
      {"far below the target", 0.0f, 98.0f},
      {"far above the target", 60.0f, 2.0f},
      {"just below: 0.01 + 300 x 0.01", 19.99f, 18.01f},
      {"on target", 20.0f, 15.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_control->throtMin = 15.0f;
    m_control->lastAltError = 0.0f;
    m_control->AltitudeStablise(c.altitude, 0.02f);
    EXPECT_NEAR(m_control->throtMin, c.expectedMin, 1e-3f);
    EXPECT_NEAR(m_control->throtMax, c.expectedMin + 5.0f, 1e-3f);
  }
}

TEST_F(AttitudeControlTest, ErrorTakesTheShortWayRound) {
  // A yaw target of 370° is the quaternion of 10° with its sign flipped; from 8° the craft must
  // still turn 2° the positive way, not 358° back.
  m_control->targetRot = engine::eulerToQuat({0, 370, 0});
  m_control->pGain = 50.0f;
  m_control->dGain = 0.0f;
  m_control->AttitudeStablise(engine::eulerToQuat({0, 8, 0}), 0.02f);
  EXPECT_GT(m_control->errorRot.w, 0.0f);
  EXPECT_NEAR(m_control->errorRot.y, std::sin(glm::radians(1.0f)), 1e-4f);
  EXPECT_GT(m_control->integralY, 0.0f);
}

TEST_F(AttitudeControlTest, DerivativeIsTheChangeOfErrorPerStep) {
  m_control->pGain = 0.0f;
  m_control->dGain = 1000.0f;
  setThrottles(17, 17, 17, 17);
  const glm::quat pitched = engine::eulerToQuat({0, 0, -1});  // needs a positive turn about Z
  m_control->AttitudeStablise(pitched, 0.02f);                // error jumps from 0: big kick
  EXPECT_FLOAT_EQ(m_motors[0]->throttle, 20.0f);
  EXPECT_FLOAT_EQ(m_motors[2]->throttle, 15.0f);
  setThrottles(17, 17, 17, 17);
  m_control->AttitudeStablise(pitched, 0.02f);  // the same error again: no change, no term
  EXPECT_EQ(throttles(), (std::vector<float>{17, 17, 17, 17}));
}

TEST_F(AttitudeControlTest, VelocityOutputIsLoggedEvery51stStep) {
  sandboxLog(*m_scene).reset("start");
  std::vector<int> loggedAt;
  for (int step = 1; step <= 102; ++step) {
    const std::string before = sandboxLog(*m_scene).text();
    m_control->VelocityStablise({-1.0f, 0.0f, 0.0f}, 0.02f);
    if (sandboxLog(*m_scene).text() != before) loggedAt.push_back(step);
  }
  EXPECT_EQ(loggedAt, (std::vector<int>{51, 102}));
  // The error stays (1, 0, 0), so after the first step only the proportional term is left.
  const std::string& text = sandboxLog(*m_scene).text();
  EXPECT_EQ(text.substr(0, text.find('\n')), "X: 1 Y: 0 Z: 0 ");
}

}  // namespace
}  // namespace sandbox
