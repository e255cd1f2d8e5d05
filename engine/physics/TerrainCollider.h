#pragma once

#include <memory>

#include "engine/core/HeightField.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A terrain height field in its object's local space (sample (0, 0) at the object's origin, see
/// HeightField), scaled by the object's scale. Static only, like MeshCollider.
class TerrainCollider : public Collider {
public:
  const std::shared_ptr<const HeightField>& field() const { return m_field; }
  void setField(std::shared_ptr<const HeightField> field) { change(m_field, std::move(field)); }

  static void describe(ClassBuilder<TerrainCollider>& c);

protected:
  std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  float volume(const glm::vec3& scale) const override;
  bool canJoinBody() const override { return false; }

private:
  std::shared_ptr<const HeightField> m_field;
};

}  // namespace engine
