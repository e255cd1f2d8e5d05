#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
  float radius = 0.5f;  ///< metres, scaled by the largest axis of the object's scale

  static void describe(ClassBuilder<SphereCollider>& c);

protected:
  std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  float volume(const glm::vec3& scale) const override;
  std::size_t settingsHash() const override;
};

}  // namespace engine
