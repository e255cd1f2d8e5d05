#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "sandbox/Motors.h"

namespace sandbox {

class AttitudeControl;

/// Flies the sandbox quadcopter from the keyboard: every frame it refreshes the sensor readings
/// and turns the held axes "Pitch", "Roll", "Yaw" (0.5° a frame) and "Elevate"/"Descend" (1 m a
/// frame of target altitude) into the AttitudeControl's targets on the same object. With no input
/// roll and pitch return to 0 and yaw stays. Also offers the manual throttle operations.
class FlightControlScript : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<FlightControlScript>& c);

  engine::ObjectHandle engine1, engine2, engine3, engine4;
  engine::ObjectHandle sensorModule;

  /// Metres above the ground, from the sensor module's Altimeter.
  float altitude = 0.0f;
  /// Of the sensor module's body: m/s and rad/s, world axes.
  glm::vec3 velocity{0.0f}, angularVelocity{0.0f};
  glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};

  /// Degrees per frame of held input.
  float sensitivity = 0.5f;
  /// Metres; the target of AltitudeControl.
  float desiredAltitude = 0.0f;
  /// Percent set by Idle.
  float idleThrottle = 15.9f;
  /// Commanded angles in degrees: about X, Y and Z.
  float rollAngle = 0.0f, yawAngle = 0.0f, pitchAngle = 0.0f;

  /// Every motor to idleThrottle (when within 0..100).
  void Idle();
  /// Every motor +0.1 % / −0.1 % (within 0..100).
  void Elevate();
  void Descend();
  void PitchB();
  void PitchF();
  void RollP();
  void RollS();
  void YawP();
  void YawS();
  /// Elevate while below desiredAltitude and rising slower than 1 m/s.
  void AltitudeControl();
  float getDesAltitude() const { return desiredAltitude; }
  /// Writes "Calibrating" and motor 1's throttle to the sandbox log.
  void Calibrate();
  /// Motor 1's throttle in percent (0 without a motor 1).
  float CalibLiftOff() const;
  /// One step of the crude controller against the last measured turn rate.
  void dAttitudeControl();

  /// Reads the sensor module: altitude, rotation, and its body's velocities.
  void readSensors();

protected:
  void onStart() override;
  void onFrame() override;

private:
  Motors motors() const;
  void applyInput(AttitudeControl* attitude);
};

}  // namespace sandbox
