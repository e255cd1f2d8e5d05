#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
  /// Metres, scaled by the largest axis of the object's scale.
  float radius() const { return m_radius; }
  void setRadius(float radius) { change(m_radius, radius); }

  static void describe(ClassBuilder<SphereCollider>& c);

protected:
  std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  float volume(const glm::vec3& scale) const override;

private:
  float m_radius = 0.5f;
};

}  // namespace engine
