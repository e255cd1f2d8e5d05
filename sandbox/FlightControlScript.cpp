/*
 * Keeps a copy of the sensor readings and turns held input axes into a target attitude and
 * altitude for the AttitudeControl beside it. Each frame reads the sensors first and then the
 * input; the roll, yaw and pitch angles persist between frames, which is how a held key builds up
 * a larger tilt. The manual operations bypass those targets and change motor throttles directly
 * through the helpers in Motors.
 */
#include "sandbox/FlightControlScript.h"

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"
#include "sandbox/Altimeter.h"
#include "sandbox/AttitudeControl.h"
#include "sandbox/Debugger.h"
#include "sandbox/DumbAttitudeControl.h"
#include "sandbox/Engine.h"
#include "sandbox/RotationSensor.h"
#include "sandbox/SandboxText.h"

namespace sandbox {

void FlightControlScript::describe(engine::ClassBuilder<FlightControlScript>& c) {
  c.field("engine1", &FlightControlScript::engine1)
      .field("engine2", &FlightControlScript::engine2)
      .field("engine3", &FlightControlScript::engine3)
      .field("engine4", &FlightControlScript::engine4)
      .field("sensorModule", &FlightControlScript::sensorModule)
      .field("altitude", &FlightControlScript::altitude)
      .field("velocity", &FlightControlScript::velocity)
      .field("angularVelocity", &FlightControlScript::angularVelocity)
      .field("currentRotation", &FlightControlScript::currentRotation)
      .field("sensitivity", &FlightControlScript::sensitivity)
      .field("desiredAltitude", &FlightControlScript::desiredAltitude)
      .field("idleThrottle", &FlightControlScript::idleThrottle)
      .field("rollAngle", &FlightControlScript::rollAngle)
      .field("yawAngle", &FlightControlScript::yawAngle)
      .field("pitchAngle", &FlightControlScript::pitchAngle)
      .op("Idle", &FlightControlScript::Idle)
      .op("Elevate", &FlightControlScript::Elevate)
      .op("Descend", &FlightControlScript::Descend)
      .op("PitchB", &FlightControlScript::PitchB)
      .op("PitchF", &FlightControlScript::PitchF)
      .op("RollP", &FlightControlScript::RollP)
      .op("RollS", &FlightControlScript::RollS)
      .op("YawP", &FlightControlScript::YawP)
      .op("YawS", &FlightControlScript::YawS)
      .op("AltitudeControl", &FlightControlScript::AltitudeControl)
      .op("Calibrate", &FlightControlScript::Calibrate)
      .op("dAttitudeControl", &FlightControlScript::dAttitudeControl);
}

Motors FlightControlScript::motors() const { return motorsOf(engine1, engine2, engine3, engine4); }

void FlightControlScript::onStart() {
  // Readings are filled before the first frame, so operations that use altitude or velocity don't
  // start from the zero defaults when the sensors are present.
  readSensors();
  Idle();
}

// A missing module, component or body leaves the matching fields at their last values; nothing is
// reset to zero.
void FlightControlScript::readSensors() {
  if (const engine::GameObject* module = sensorModule.get()) {
    if (const auto* altimeter = module->getComponent<Altimeter>()) altitude = altimeter->altitude;
    if (const auto* sensor = module->getComponent<RotationSensor>()) currentRotation = sensor->getRotation();
  }
  // The velocities come from the module's parent, because parentBody looks for the rigid body
  // there and not on the module itself.
  if (const engine::Rigidbody* body = parentBody(sensorModule)) {
    velocity = body->velocity();
    angularVelocity = body->angularVelocity();
  }
}

void FlightControlScript::onFrame() {
  readSensors();
  applyInput(gameObject().getComponent<AttitudeControl>());
}

void FlightControlScript::applyInput(AttitudeControl* attitude) {
  const engine::InputState* input = scene().service<engine::InputState>();
  // Without an input service each axis reads 0, which takes the same path as released keys.
  const auto axis = [input](const char* name) { return input ? input->axis(name) : 0.0f; };
  const float pitch = axis("Pitch"), roll = axis("Roll"), yaw = axis("Yaw");
  const float elevate = axis("Elevate"), descend = axis("Descend");
  if (pitch != 0.0f || roll != 0.0f || yaw != 0.0f || elevate > 0.0f || descend > 0.0f) {
    // Steps are per frame, not per second: ten frames of positive "Pitch" at sensitivity 0.5 move
    // pitchAngle from 0 to −5 degrees, so the turn speed depends on the frame rate. The angles
    // have no limit here.
    if (pitch > 0.0f) pitchAngle -= sensitivity;
    else if (pitch < 0.0f) pitchAngle += sensitivity;
    if (roll > 0.0f) rollAngle -= sensitivity;
    else if (roll < 0.0f) rollAngle += sensitivity;
    if (yaw > 0.0f) yawAngle += sensitivity;
    else if (yaw < 0.0f) yawAngle -= sensitivity;
    // "Elevate" wins when both altitude axes are held.
    if (elevate > 0.0f) {
      if (attitude) attitude->targetAltitude += 1.0f;
    } else if (descend > 0.0f) {
      Descend();
      if (attitude) attitude->targetAltitude -= 1.0f;
    }
  } else {
    // Levelling needs all five axes idle. While yaw or an altitude axis is held, an earlier roll
    // or pitch angle stays as it is. yawAngle is left alone so that the craft keeps its commanded
    // heading.
    rollAngle = 0.0f;
    pitchAngle = 0.0f;
  }
  // The target is rebuilt from the three angles each frame, so a targetRot written elsewhere lasts
  // until the next frame. The order is X, Y, Z: roll, yaw, pitch.
  if (attitude) attitude->targetRot = engine::eulerToQuat({rollAngle, yawAngle, pitchAngle});
}

void FlightControlScript::Idle() {
  // SetThrottle ignores values outside 0..100, so an idleThrottle beyond that range leaves the
  // motors at their present throttle.
  for (Engine* motor : motors())
    if (motor) motor->SetThrottle(idleThrottle);
}

void FlightControlScript::Elevate() { stepAll(motors(), true); }
void FlightControlScript::Descend() { stepAll(motors(), false); }
void FlightControlScript::PitchB() { nudge(motors(), Nudge::PitchB); }
void FlightControlScript::PitchF() { nudge(motors(), Nudge::PitchF); }
void FlightControlScript::RollP() { nudge(motors(), Nudge::RollP); }
void FlightControlScript::RollS() { nudge(motors(), Nudge::RollS); }
void FlightControlScript::YawP() { nudge(motors(), Nudge::YawP); }
void FlightControlScript::YawS() { nudge(motors(), Nudge::YawS); }

void FlightControlScript::AltitudeControl() {
  // One call adds at most one 0.1 % step, and there is no opposite branch: above the target, or
  // when already climbing at 1 m/s or more, the throttle stays unchanged.
  if (altitude < desiredAltitude && velocity.y < 1.0f) Elevate();
}

void FlightControlScript::Calibrate() {
  writeLog(scene(), "Calibrating");
  writeLog(scene(), number(CalibLiftOff()));
}

float FlightControlScript::CalibLiftOff() const {
  // Slot 0 is the motor behind the engine1 handle, whatever its engNum says.
  const Engine* first = motors()[0];
  return first ? first->getThrottle() : 0.0f;
}

// Uses the turn rate stored by the last readSensors and takes no new measurement.
void FlightControlScript::dAttitudeControl() { stabiliseCrudely(scene(), motors(), angularVelocity); }

}  // namespace sandbox
