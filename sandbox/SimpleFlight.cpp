/*
 * Splits flying across two callbacks that share the speed field: the frame callback changes it
 * from the mouse buttons, and the physics step turns it into a velocity. The physics step also
 * builds the new attitude from keys and axes. With a body both results go to the body; without one
 * the transform is turned and no velocity is set.
 */
#include "sandbox/SimpleFlight.h"

#include <algorithm>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"

namespace sandbox {
namespace {

constexpr float kSpeedChangePerSecond = 50.0f;

}  // namespace

void SimpleFlight::describe(engine::ClassBuilder<SimpleFlight>& c) {
  c.field("speed", &SimpleFlight::speed).field("maxSpeed", &SimpleFlight::maxSpeed).field("rotation", &SimpleFlight::rotation);
}

void SimpleFlight::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!input) return;
  const float dt = scene().clock().deltaTime();
  // min() stops the last increment at the limit: 299.5 plus 1 in a 0.02 s frame gives 300.
  if (input->mouseButton(0) && speed < maxSpeed) speed = std::min(speed + kSpeedChangePerSecond * dt, maxSpeed);
  if (input->mouseButton(1) && speed > 0.0f) speed -= kSpeedChangePerSecond * dt;
}

void SimpleFlight::onPhysicsStep() {
  const engine::InputState* input = scene().service<engine::InputState>();
  const float step = scene().clock().fixedStep();
  float rudder = 0.0f;
  float vertical = 0.0f, horizontal = 0.0f;
  if (input) {
    if (input->key("q")) rudder = -step * rotation;
    if (input->key("e")) rudder = step * rotation;
    vertical = input->axis("Vertical");
    horizontal = input->axis("Horizontal");
  }
  // Multiplying on the right turns about the aircraft's own axes.
  const glm::quat turned =
      transform().rotation() * engine::eulerToQuat({vertical * step * rotation, rudder, -horizontal * step * rotation});
  auto* body = gameObject().getComponent<engine::Rigidbody>();
  if (body) body->moveRotation(turned);
  else transform().setRotation(turned);
  // Uses the attitude after this step's turn; speed 300 with a 0.02 s step gives 60 m/s.
  const glm::vec3 velocity = (turned * glm::vec3(0.0f, 0.0f, 1.0f)) * (step * speed * 10.0f);
  if (body) body->setVelocity(velocity);
}

}  // namespace sandbox
