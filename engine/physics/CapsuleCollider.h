#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one local axis: height is the whole length, caps included (metres before
/// scaling); the radius scales with the larger of the two other axes.
class CapsuleCollider : public Collider {
public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  ///< 0 X, 1 Y, 2 Z

  static void describe(ClassBuilder<CapsuleCollider>& c);

protected:
  std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  float volume(const glm::vec3& scale) const override;
  std::size_t settingsHash() const override;
};

}  // namespace engine
