#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// One motor of the sandbox quadcopter, on its own rigid body. Every physics step it pushes its
/// body along the motor's up axis with maxPower × throttle / 100 newtons, and sideways with the
/// same force (the rotor's reaction, which turns the craft about its vertical axis): motor 1
/// along −forward, motor 2 +right, motor 3 +forward, motor 4 −right; other numbers push only up.
class Engine : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Engine>& c);

  /// Percent, 0..100.
  float throttle = 0.0f;
  /// Newtons of thrust at 100 %.
  float maxPower = 10.0f;
  /// Motor number 1..4.
  int engNum = 1;

  float getThrottle() const { return throttle; }
  /// Sets the throttle when 0 ≤ value ≤ 100 (percent); other values are ignored.
  void SetThrottle(float value);
  /// +0.1 % while below 100 (never past 100).
  void IncreaseThrottle();
  /// −0.1 % while above 0 (never below 0).
  void DecreaseThrottle();
  /// Throttle to 0.
  void CutEngine() { throttle = 0.0f; }

  /// The thrust this step in world axes (newtons).
  glm::vec3 thrustForce() const;
  /// The reaction force this step in world axes (newtons); zero for motor numbers other than 1..4.
  glm::vec3 reactionForce() const;

protected:
  void onPhysicsStep() override;
};

}  // namespace sandbox
