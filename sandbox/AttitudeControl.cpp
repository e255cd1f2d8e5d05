/*
 * Runs three PID loops per physics step, in the order attitude, altitude, velocity. The attitude
 * loop turns the sensor's rotation into throttle changes, which mix holds inside the window left
 * by the previous altitude step; the altitude loop then moves that window for the next step.
 * Integrals and last errors stay in fields between steps, so each loop method expects one call per
 * step. A missing sensor component or body skips just its own loop.
 */
#include "sandbox/AttitudeControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "sandbox/Altimeter.h"
#include "sandbox/Debugger.h"
#include "sandbox/Engine.h"
#include "sandbox/RotationSensor.h"
#include "sandbox/SandboxText.h"

namespace sandbox {
namespace {

// The window never drops below 2 % nor starts above 98 %, and stays 5 % wide.
constexpr float kWindowLowest = 2.0f;
constexpr float kWindowHighestStart = 98.0f;
constexpr float kWindowWidth = 5.0f;
constexpr int kVelocityLogPeriod = 50;  // steps skipped between two velocity log lines

}  // namespace

void AttitudeControl::describe(engine::ClassBuilder<AttitudeControl>& c) {
  c.field("engine1", &AttitudeControl::engine1)
      .field("engine2", &AttitudeControl::engine2)
      .field("engine3", &AttitudeControl::engine3)
      .field("engine4", &AttitudeControl::engine4)
      .field("sensorModule", &AttitudeControl::sensorModule)
      .field("targetRot", &AttitudeControl::targetRot)
      .field("curRot", &AttitudeControl::curRot)
      .field("errorRot", &AttitudeControl::errorRot)
      .field("integralX", &AttitudeControl::integralX)
      .field("integralY", &AttitudeControl::integralY)
      .field("integralZ", &AttitudeControl::integralZ)
      .field("lastError", &AttitudeControl::lastError)
      .field("pGain", &AttitudeControl::pGain)
      .field("iGain", &AttitudeControl::iGain)
      .field("dGain", &AttitudeControl::dGain)
      .field("throtMin", &AttitudeControl::throtMin)
      .field("throtMax", &AttitudeControl::throtMax)
      .field("targetAltitude", &AttitudeControl::targetAltitude)
      .field("integralA", &AttitudeControl::integralA)
      .field("lastAltError", &AttitudeControl::lastAltError)
      .field("aPGain", &AttitudeControl::aPGain)
      .field("aIGain", &AttitudeControl::aIGain)
      .field("aDGain", &AttitudeControl::aDGain)
      .field("targetVelocity", &AttitudeControl::targetVelocity)
      .field("integralV", &AttitudeControl::integralV)
      .field("lastVError", &AttitudeControl::lastVError)
      .field("vPGain", &AttitudeControl::vPGain)
      .field("vIGain", &AttitudeControl::vIGain)
      .field("vDGain", &AttitudeControl::vDGain)
      .field("debugSample", &AttitudeControl::debugSample);
}

void AttitudeControl::onStart() { m_mainBody = scene().find("MainBody"); }

void AttitudeControl::onPhysicsStep() {
  const float dt = scene().clock().fixedStep();
  const engine::GameObject* module = sensorModule.get();
  if (const auto* sensor = module ? module->getComponent<RotationSensor>() : nullptr)
    AttitudeStablise(sensor->getRotation(), dt);
  if (const auto* altimeter = module ? module->getComponent<Altimeter>() : nullptr)
    AltitudeStablise(altimeter->altitude, dt);
  const engine::GameObject* body = m_mainBody.get();
  if (const auto* rigidbody = body ? body->getComponent<engine::Rigidbody>() : nullptr)
    VelocityStablise(transform().inverseTransformDirection(rigidbody->velocity()), dt);
}

void AttitudeControl::AttitudeStablise(const glm::quat& measured, float stepSeconds) {
  curRot = measured;
  // The turn still needed, in the measured frame's own axes, which is what lets x, y and z feed
  // the motor terms directly. For small errors each part is about half the angle in radians: 10°
  // about z gives sin 5° ≈ 0.087, which pGain 50 turns into about 4.4 % throttle.
  errorRot = glm::inverse(curRot) * targetRot;
  // q and −q are the same attitude; the one with w ≥ 0 is the short way round. Without this a
  // sign flip of the measured rotation (or a yaw target past 360°) would drive the craft the
  // long way, away from its target.
  if (errorRot.w < 0.0f) errorRot = -errorRot;
  // The sums keep gathering while iGain is 0, so a gain raised at run time acts on everything
  // collected so far.
  integralX += errorRot.x * stepSeconds;
  integralY += errorRot.y * stepSeconds;
  integralZ += errorRot.z * stepSeconds;
  // With no division by the step time, dGain is tied to the step length: halving the step halves
  // this term for the same turning rate.
  const float uZ = pGain * errorRot.z + iGain * integralZ + dGain * (errorRot.z - lastError.z);
  const float uX = pGain * errorRot.x + iGain * integralX + dGain * (errorRot.x - lastError.x);
  const float uY = pGain * errorRot.y + iGain * integralY + dGain * (errorRot.y - lastError.y);
  // Stored after the three outputs, which need the previous step's error; any earlier and the
  // derivative terms would be 0.
  lastError = errorRot;
  mix(motorsOf(engine1, engine2, engine3, engine4), uX, uY, uZ);
}

void AttitudeControl::mix(const Motors& motors, float uX, float uY, float uZ) const {
  // Pitch on motors 1 and 3, roll on 2 and 4, then yaw on both pairs against each other; each
  // result is held inside the window before the next term adds to it.
  const std::pair<int, float> terms[] = {{0, uZ}, {2, -uZ}, {1, uX}, {3, -uX}, {0, uY}, {2, uY}, {1, -uY}, {3, -uY}};
  // Clamping after each term makes the order matter: in a window of 15 to 20, motor 1 at 19 with
  // uZ = 3 and uY = −2 goes to 20, then 18, while the plain sum would give 20. If the fields put
  // throtMin above throtMax, this min over max still yields throtMax, a case std::clamp leaves
  // undefined.
  for (const auto& [index, u] : terms)
    if (Engine* motor = motors[static_cast<std::size_t>(index)])
      motor->SetThrottle(std::min(std::max(motor->getThrottle() + u, throtMin), throtMax));
}

void AttitudeControl::AltitudeStablise(float altitude, float stepSeconds) {
  const float error = targetAltitude - altitude;
  integralA += error * stepSeconds;
  const float u = aPGain * error + aIGain * integralA + aDGain * (error - lastAltError);
  lastAltError = error;
  // The output is added to the previous window start, so a steady error keeps moving it: 2 m too
  // low with the default gains gives u = 2 and shifts 15–20 to 17–22, then to 19–24.
  throtMin = std::clamp(throtMin + u, kWindowLowest, kWindowHighestStart);
  throtMax = throtMin + kWindowWidth;
}

glm::vec3 AttitudeControl::VelocityStablise(const glm::vec3& localVelocity, float stepSeconds) {
  const glm::vec3 error = targetVelocity - localVelocity;
  integralV += error * stepSeconds;
  const glm::vec3 u = vPGain * error + vIGain * integralV + vDGain * (error - lastVError);
  lastVError = error;
  if (debugSample <= 0) {
    writeLog(scene(), "X: " + number(u.x) + " Y: " + number(u.y) + " Z: " + number(u.z) + " ");
    debugSample = kVelocityLogPeriod;
  } else {
    --debugSample;
  }
  return u;
}

}  // namespace sandbox
