/*
 * Steadies the craft by the sign of its turning rates alone, whatever their size. onFrame stores
 * the body's angular velocity and onPhysicsStep nudges the motors from it, so several physics
 * steps within one frame act on the same reading. A rate of exactly 0 leaves its axis alone.
 */
#include "sandbox/DumbAttitudeControl.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "sandbox/Debugger.h"

namespace sandbox {

void stabiliseCrudely(engine::Scene& scene, const Motors& motors, const glm::vec3& w) {
  writeLog(scene, "stabilising");
  if (w.z < 0.0f) {
    writeLog(scene, "stabilising pitch");
    nudge(motors, Nudge::PitchB);
  } else if (w.z > 0.0f) {
    nudge(motors, Nudge::PitchF);
  }
  if (w.x < 0.0f) nudge(motors, Nudge::RollP);
  else if (w.x > 0.0f) nudge(motors, Nudge::RollS);
  if (w.y > 0.0f) nudge(motors, Nudge::YawP);
  else if (w.y < 0.0f) nudge(motors, Nudge::YawS);
}

void DumbAttitudeControl::describe(engine::ClassBuilder<DumbAttitudeControl>& c) {
  c.field("engine1", &DumbAttitudeControl::engine1)
      .field("engine2", &DumbAttitudeControl::engine2)
      .field("engine3", &DumbAttitudeControl::engine3)
      .field("engine4", &DumbAttitudeControl::engine4)
      .field("sensorModule", &DumbAttitudeControl::sensorModule)
      .field("angularVelocity", &DumbAttitudeControl::angularVelocity);
}

void DumbAttitudeControl::onFrame() {
  // If no body is found, the last reading stays in the field and the physics steps go on using it.
  if (const engine::Rigidbody* body = parentBody(sensorModule)) angularVelocity = body->angularVelocity();
}

void DumbAttitudeControl::onPhysicsStep() {
  stabiliseCrudely(scene(), motorsOf(engine1, engine2, engine3, engine4), angularVelocity);
}

}  // namespace sandbox
