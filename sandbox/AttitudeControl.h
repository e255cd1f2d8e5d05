#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "sandbox/Motors.h"

namespace sandbox {

/// The quaternion PID attitude controller with its altitude and velocity loops. Every physics
/// step while enabled: the attitude loop nudges each motor inside the throttle window
/// [throtMin, throtMax]; the altitude loop moves that 5 %-wide window (never below 2 %, so never
/// above 103 %); the velocity loop only reports its output to the sandbox log every 51st step.
/// Derivative terms use the change of the error per step, not per second.
class AttitudeControl : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<AttitudeControl>& c);

  engine::ObjectHandle engine1, engine2, engine3, engine4;
  /// The sensor module (RotationSensor and Altimeter) of the craft.
  engine::ObjectHandle sensorModule;

  /// Desired attitude, set by FlightControlScript every frame.
  glm::quat targetRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat curRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat errorRot{1.0f, 0.0f, 0.0f, 0.0f};
  float integralX = 0.0f, integralY = 0.0f, integralZ = 0.0f;
  glm::quat lastError{1.0f, 0.0f, 0.0f, 0.0f};
  float pGain = 50.0f, iGain = 0.0f, dGain = 3000.0f;
  /// Throttle window of every motor, percent.
  float throtMin = 15.0f, throtMax = 20.0f;

  /// Metres above the ground.
  float targetAltitude = 20.0f;
  float integralA = 0.0f, lastAltError = 0.0f;
  float aPGain = 1.0f, aIGain = 0.0f, aDGain = 300.0f;

  /// m/s in the controller's own axes.
  glm::vec3 targetVelocity{0.0f}, integralV{0.0f}, lastVError{0.0f};
  float vPGain = 1.0f, vIGain = 0.0f, vDGain = 100.0f;
  /// Steps left until the next velocity log line.
  int debugSample = 50;

  /// One attitude step against the measured rotation: PID terms, then the motor mixing.
  void AttitudeStablise(const glm::quat& measured, float stepSeconds);
  /// One altitude step against the measured height (metres): moves the throttle window.
  void AltitudeStablise(float altitude, float stepSeconds);
  /// One velocity step against the craft's velocity in this object's axes (m/s); returns the
  /// loop's output (it drives nothing).
  glm::vec3 VelocityStablise(const glm::vec3& localVelocity, float stepSeconds);

  /// The motors' new throttles, in the mixing order, for outputs uX, uY, uZ.
  void mix(const Motors& motors, float uX, float uY, float uZ) const;

protected:
  void onStart() override;
  void onPhysicsStep() override;

private:
  engine::ObjectHandle m_mainBody;
};

}  // namespace sandbox
