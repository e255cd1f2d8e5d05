/*
 * Feeds input axes to a FlightControlScript and checks the angles, the target altitude and the
 * motor throttles it changes. The script writes its targets into an AttitudeControl on the same
 * object, which is switched off here so that the throttles show the script's work alone. Axis
 * tests step whole frames, because the changes are made per frame; the nudge test calls the
 * methods directly and steps none.
 */
#include <gtest/gtest.h>

#include "engine/core/Euler.h"
#include "sandbox/AttitudeControl.h"
#include "sandbox/Engine.h"
#include "sandbox/FlightControlScript.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

class FlightInputTest : public SandboxTest {
protected:
  FlightInputTest() {
    engine::GameObject& controller = m_scene->createObject("FlightController");
    m_flight = &controller.addComponent<FlightControlScript>();
    m_attitude = &controller.addComponent<AttitudeControl>();
    // Enabled, it would mix its own corrections into the throttles. The script can still write
    // targets to it.
    m_attitude->setEnabled(false);
    // The four motor fields are separate members; pointers to them let one loop fill them in motor
    // order.
    engine::ObjectHandle* slots[] = {&m_flight->engine1, &m_flight->engine2, &m_flight->engine3, &m_flight->engine4};
    for (int i = 0; i < 4; ++i) {
      m_motors[static_cast<std::size_t>(i)] = &m_scene->createObject("Motor").addComponent<Engine>();
      *slots[i] = &m_motors[static_cast<std::size_t>(i)]->gameObject();
    }
  }

  FlightControlScript* m_flight = nullptr;
  AttitudeControl* m_attitude = nullptr;
  Motors m_motors{};
};

TEST_F(FlightInputTest, StartsWithEveryMotorAtIdle) {
  stepFrames(1);
  for (const Engine* motor : m_motors) EXPECT_FLOAT_EQ(motor->throttle, 15.9f);
}

TEST_F(FlightInputTest, HeldAxesMoveTheTargetsEachFrame) {
  // Only the sign of an axis counts: Roll at 0.3 moves the angle by a full 0.5 degrees. Positive
  // Pitch and Roll lower their angles, while positive Yaw raises its own. Elevate changes the
  // target altitude alone, but Descend also takes 0.1 off each motor.
  struct Case {
    const char* axis;
    float value;
    float roll, yaw, pitch;  // after one frame, degrees
    float altitudeChange;    // metres of target altitude
    float throttleChange;    // percent on every motor
  } const cases[] = {
      {"Pitch", 1, 0, 0, -0.5f, 0, 0},   {"Pitch", -1, 0, 0, 0.5f, 0, 0}, {"Roll", 0.3f, -0.5f, 0, 0, 0, 0},
      {"Roll", -1, 0.5f, 0, 0, 0, 0},    {"Yaw", 1, 0, 0.5f, 0, 0, 0},    {"Yaw", -1, 0, -0.5f, 0, 0, 0},
      {"Elevate", 1, 0, 0, 0, 1, 0},     {"Descend", 1, 0, 0, 0, -1, -0.1f},
  };
  // The first frame sets the motors to idle; left inside the loop, that would hide the first
  // case's throttle change.
  stepFrames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.axis) + " " + std::to_string(c.value));
    // Yaw and altitude keep their values from frame to frame, so each case has to start from a
    // clean state.
    m_flight->rollAngle = m_flight->yawAngle = m_flight->pitchAngle = 0.0f;
    m_attitude->targetAltitude = 20.0f;
    for (Engine* motor : m_motors) motor->throttle = 15.9f;
    m_input.setAxis(c.axis, c.value);
    stepFrames(1);
    // Released at once, so the next case holds a single axis.
    m_input.setAxis(c.axis, 0.0f);
    EXPECT_FLOAT_EQ(m_flight->rollAngle, c.roll);
    EXPECT_FLOAT_EQ(m_flight->yawAngle, c.yaw);
    EXPECT_FLOAT_EQ(m_flight->pitchAngle, c.pitch);
    EXPECT_FLOAT_EQ(m_attitude->targetAltitude, 20.0f + c.altitudeChange);
    for (const Engine* motor : m_motors) EXPECT_NEAR(motor->throttle, 15.9f + c.throttleChange, 1e-5f);
  }
}

TEST_F(FlightInputTest, WithoutInputRollAndPitchSnapBackWhileYawStays) {
  m_input.setAxis("Roll", -1.0f);
  m_input.setAxis("Pitch", 1.0f);
  m_input.setAxis("Yaw", 1.0f);
  // Four frames of 0.5 degrees make 2, and the very first frame counts too.
  stepFrames(4);
  EXPECT_FLOAT_EQ(m_flight->rollAngle, 2.0f);
  EXPECT_FLOAT_EQ(m_flight->pitchAngle, -2.0f);
  EXPECT_FLOAT_EQ(m_flight->yawAngle, 2.0f);
  const glm::quat held = engine::eulerToQuat({2.0f, 2.0f, -2.0f});
  // The dot product of two unit quaternions is 1 when they are the same rotation with the same
  // sign. The angles go in as roll, yaw, pitch.
  EXPECT_NEAR(glm::dot(m_attitude->targetRot, held), 1.0f, 1e-6f);

  m_input.setAxis("Roll", 0.0f);
  m_input.setAxis("Pitch", 0.0f);
  m_input.setAxis("Yaw", 0.0f);
  // One frame is enough to lose the full 2 degrees; going back at 0.5 per frame would leave 1.5.
  stepFrames(1);
  EXPECT_FLOAT_EQ(m_flight->rollAngle, 0.0f);
  EXPECT_FLOAT_EQ(m_flight->pitchAngle, 0.0f);
  EXPECT_FLOAT_EQ(m_flight->yawAngle, 2.0f);
  EXPECT_NEAR(glm::dot(m_attitude->targetRot, engine::eulerToQuat({0.0f, 2.0f, 0.0f})), 1.0f, 1e-6f);
}

TEST_F(FlightInputTest, NudgesRaiseAndLowerTheirMotorPairs) {
  FlightControlScript& flight = *m_flight;
  const Motors motors = m_motors;
  // Pitch shifts thrust between motors 1 and 3, roll between 2 and 4, and yaw sets one pair
  // against the other. Each row adds up to zero, so a nudge turns the craft without changing the
  // total throttle.
  struct Case {
    void (FlightControlScript::*nudge)();
    const char* name;
    float change[4];
  } const cases[] = {
      {&FlightControlScript::PitchB, "PitchB", {+0.1f, 0, -0.1f, 0}},
      {&FlightControlScript::PitchF, "PitchF", {-0.1f, 0, +0.1f, 0}},
      {&FlightControlScript::RollP, "RollP", {0, +0.1f, 0, -0.1f}},
      {&FlightControlScript::RollS, "RollS", {0, -0.1f, 0, +0.1f}},
      {&FlightControlScript::YawP, "YawP", {-0.1f, +0.1f, -0.1f, +0.1f}},
      {&FlightControlScript::YawS, "YawS", {+0.1f, -0.1f, +0.1f, -0.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, since a nudge changes the current throttle and earlier ones would
    // add up.
    for (Engine* motor : motors) motor->throttle = 50.0f;
    (flight.*c.nudge)();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(motors[static_cast<std::size_t>(i)]->throttle, 50.0f + c.change[i], 1e-4f);
  }
}

}  // namespace
}  // namespace sandbox
