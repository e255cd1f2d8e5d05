#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An axis-aligned box in its object's local space.
class BoxCollider : public Collider {
public:
  /// Edge lengths in metres before scaling.
  const glm::vec3& size() const { return m_size; }
  void setSize(const glm::vec3& size) { change(m_size, size); }

  static void describe(ClassBuilder<BoxCollider>& c);

protected:
  std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  float volume(const glm::vec3& scale) const override;

private:
  glm::vec3 m_size{1.0f};
};

}  // namespace engine
