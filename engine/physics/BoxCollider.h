#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An axis-aligned box in its object's local space.
class BoxCollider : public Collider {
public:
  glm::vec3 size{1.0f};  ///< edge lengths in metres before scaling

  static void describe(ClassBuilder<BoxCollider>& c);

protected:
  std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  float volume(const glm::vec3& scale) const override;
  std::size_t settingsHash() const override;
};

}  // namespace engine
