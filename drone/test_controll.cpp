/*
 * Turns stick positions directly into an attitude each physics step, on top of a constant lift.
 */
#include "drone/test_controll.h"

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"

namespace drone {

void test_controll::onPhysicsStep() {
  engine::Rigidbody* rb = gameObject().getComponent<engine::Rigidbody>();
  const engine::InputState* in = scene().service<engine::InputState>();
  if (!rb || !in) return;
  rb->addRelativeForce({0.0f, 9.81f, 0.0f});
  // Angles are absolute, not accumulated: half stick with angel_rotate 30 gives 15 degrees, and a
  // centred stick gives zero.
  const glm::vec3 angles{in->axis("1X") * angel_rotate, in->axis("0X") * speed_yaw, in->axis("1Y") * angel_rotate};
  rb->moveRotation(engine::eulerToQuat(angles));
  transform().setRotation(engine::eulerToQuat(angles));
}

}  // namespace drone
