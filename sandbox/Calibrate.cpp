/*
 * Raises the motors step by step until the craft's body climbs, then logs the throttle and stops.
 * CalibLiftOff sets the flag that onPhysicsStep checks, and motors, sensor and body are looked up
 * again below the craft in each step. The sensor serves only to find the body whose speed is
 * tested.
 */
#include "sandbox/Calibrate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "sandbox/Debugger.h"
#include "sandbox/Engine.h"
#include "sandbox/Motors.h"
#include "sandbox/RotationSensor.h"
#include "sandbox/SandboxText.h"

namespace sandbox {

void Calibrate::describe(engine::ClassBuilder<Calibrate>& c) {
  c.field("calibrating", &Calibrate::calibrating)
      .field("quadCopter", &Calibrate::quadCopter)
      .op("CalibLiftOff", &Calibrate::CalibLiftOff)
      .op("CutEngines", &Calibrate::CutEngines);
}

void Calibrate::onStart() {
  calibrating = false;
  quadCopter = scene().find("QuadCopter");
}

void Calibrate::CutEngines() {
  if (const engine::GameObject* craft = quadCopter.get())
    for (Engine* motor : motorsBelow(*craft))
      if (motor) motor->CutEngine();
}

void Calibrate::onPhysicsStep() {
  const engine::GameObject* craft = quadCopter.get();
  if (!calibrating || !craft) return;
  const Motors motors = motorsBelow(*craft);
  stepAll(motors, true);
  const auto* sensor = craft->getComponentInChildren<RotationSensor>(true);
  const engine::Rigidbody* body = sensor ? parentBody(sensor->gameObject().handle()) : nullptr;
  if (body && body->velocity().y > kLiftOffSpeed) {
    // The throttle has to be read before CutEngines sets it to 0; a missing first motor is logged
    // as 0.
    writeLog(scene(), number(motors[0] ? motors[0]->getThrottle() : 0.0f));
    calibrating = false;
    CutEngines();
  }
}

}  // namespace sandbox
