#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// Holds its rigid body at the position it had when the scene started with a PID force in world
/// axes, at most maxForce newtons long. The derivative here is per second.
class TestEngine : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<TestEngine>& c);

  float pGain = 20.0f, iGain = 0.5f, dGain = 0.5f;
  /// Newtons.
  float maxForce = 100.0f;
  /// World position held, metres.
  glm::vec3 target{0.0f};
  glm::vec3 integrator{0.0f}, lastError{0.0f};

  /// The force for the body at `position` after a step of `stepSeconds` (advances the PID).
  glm::vec3 holdForce(const glm::vec3& position, float stepSeconds);

protected:
  void onStart() override;
  void onPhysicsStep() override;
};

}  // namespace sandbox
