/*
 * Copies the rotation of the body that parentBody finds into a field, so getRotation() answers
 * from the last measurement without a lookup.
 */
#include "sandbox/RotationSensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "sandbox/Motors.h"

namespace sandbox {

void RotationSensor::describe(engine::ClassBuilder<RotationSensor>& c) {
  c.field("currentRotation", &RotationSensor::currentRotation);
}

void RotationSensor::measure() {
  if (const engine::Rigidbody* body = parentBody(gameObject().handle())) currentRotation = body->rotation();
}

}  // namespace sandbox
