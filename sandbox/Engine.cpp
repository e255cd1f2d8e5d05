/*
 * Turns a throttle percentage into two forces of equal size on the object's own rigid body: one
 * along its up axis, one sideways in a direction picked by engNum. Both are recomputed from the
 * current throttle and pose at each physics step.
 */
#include "sandbox/Engine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace sandbox {

void Engine::describe(engine::ClassBuilder<Engine>& c) {
  c.field("throttle", &Engine::throttle)
      .field("maxPower", &Engine::maxPower)
      .field("engNum", &Engine::engNum)
      .op("SetThrottle", &Engine::SetThrottle)
      .op("IncreaseThrottle", &Engine::IncreaseThrottle)
      .op("DecreaseThrottle", &Engine::DecreaseThrottle)
      .op("CutEngine", &Engine::CutEngine);
}

// The range test also fails for NaN, so the previous throttle survives it.
void Engine::SetThrottle(float value) {
  if (value >= 0.0f && value <= 100.0f) throttle = value;
}

void Engine::IncreaseThrottle() {
  // The clamp matters on the last step: 99.95 would become 100.05 and is held at 100.
  if (throttle < 100.0f) throttle = std::min(throttle + 0.1f, 100.0f);
}

void Engine::DecreaseThrottle() {
  if (throttle > 0.0f) throttle = std::max(throttle - 0.1f, 0.0f);
}

glm::vec3 Engine::thrustForce() const { return transform().up() * (maxPower * throttle / 100.0f); }

glm::vec3 Engine::reactionForce() const {
  const float force = maxPower * throttle / 100.0f;
  switch (engNum) {
    case 1: return -transform().forward() * force;
    case 2: return transform().right() * force;
    case 3: return transform().forward() * force;
    case 4: return -transform().right() * force;
    default: return glm::vec3(0.0f);
  }
}

void Engine::onPhysicsStep() {
  // Without a rigid body on the same object the motor does nothing.
  auto* body = gameObject().getComponent<engine::Rigidbody>();
  if (!body) return;
  body->addForce(thrustForce());
  body->addForce(reactionForce());
}

}  // namespace sandbox
