#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// Measures the world rotation of its parent's rigid body, when the scene starts and every frame.
class RotationSensor : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<RotationSensor>& c);

  glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};

  /// The last measured rotation.
  glm::quat getRotation() const { return currentRotation; }
  /// Measures now (kept when the parent has no rigid body).
  void measure();

protected:
  void onStart() override { measure(); }
  void onFrame() override { measure(); }
};

}  // namespace sandbox
