/*
 * Runs a PID loop on the physics step: the error to the target gives a force, capped in length,
 * which goes to the body. onStart() fixes the target. holdForce() keeps the running integral and
 * the last error between steps, so an extra call would advance them.
 */
#include "sandbox/TestEngine.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

namespace sandbox {

void TestEngine::describe(engine::ClassBuilder<TestEngine>& c) {
  c.field("pGain", &TestEngine::pGain)
      .field("iGain", &TestEngine::iGain)
      .field("dGain", &TestEngine::dGain)
      .field("maxForce", &TestEngine::maxForce)
      .field("target", &TestEngine::target)
      .field("integrator", &TestEngine::integrator)
      .field("lastError", &TestEngine::lastError);
}

void TestEngine::onStart() { target = transform().position(); }

glm::vec3 TestEngine::holdForce(const glm::vec3& position, float stepSeconds) {
  const glm::vec3 error = target - position;
  integrator += error * stepSeconds;
  const glm::vec3 derivative = (error - lastError) / stepSeconds;
  lastError = error;
  const glm::vec3 force = pGain * error + iGain * integrator + dGain * derivative;
  const float length = glm::length(force);
  // Scaling the whole vector keeps its direction: length 250 with a limit of 100 is multiplied by
  // 0.4.
  return length > maxForce ? force * (maxForce / length) : force;
}

void TestEngine::onPhysicsStep() {
  auto* body = gameObject().getComponent<engine::Rigidbody>();
  if (!body) return;
  body->addForce(holdForce(body->position(), scene().clock().fixedStep()));
}

}  // namespace sandbox
