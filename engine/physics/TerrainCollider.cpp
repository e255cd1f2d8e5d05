/*
 * Builds a Bullet height field from a copy of the collider's samples and wraps it in a compound
 * that shifts it into place. Samples, field and compound live in one object, which the returned
 * pointer keeps alive as a whole.
 */
#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

#include "engine/physics/PhysicsInternals.h"

namespace engine {
namespace {

// Bullet centres a height field on its bounds; the compound puts sample (0, 0) back at the origin.
struct TerrainShape {
  // Member order matters: the field points into heights and the compound points at the field, so
  // destruction in reverse order removes each user before what it uses.
  std::vector<float> heights;
  std::unique_ptr<btHeightfieldTerrainShape> field;
  btCompoundShape placed{false, 1};
};

}  // namespace

std::shared_ptr<btCollisionShape> TerrainCollider::makeShape(const glm::vec3& scale) const {
  const HeightField* field = m_field.get();
  // Fewer than two samples on a side would make the cell size below divide by zero; surplus
  // samples are ignored.
  if (!field || field->columns < 2 || field->rows < 2 ||
      field->heights.size() < std::size_t(field->columns) * std::size_t(field->rows))
    return nullptr;
  auto made = std::make_shared<TerrainShape>();
  made->heights.assign(field->heights.begin(), field->heights.begin() + field->columns * field->rows);
  const auto [low, high] = std::minmax_element(made->heights.begin(), made->heights.end());
  // Flat ground still gets a height range of about 0.001 instead of none.
  const float minHeight = *low, maxHeight = std::max(*high, *low + 1e-3f);
  // Quads split along their (0,0)-(1,1) diagonal, as HeightField::heightAt interpolates.
  made->field = std::make_unique<btHeightfieldTerrainShape>(field->columns, field->rows, made->heights.data(),
                                                            minHeight, maxHeight, 1, true);
  // Five columns across 8 m make four cells of 2 m.
  const float cellX = field->size.x / float(field->columns - 1);
  const float cellZ = field->size.z / float(field->rows - 1);
  made->field->setLocalScaling(btVector3(cellX * scale.x, scale.y, cellZ * scale.z));
  // Heights from 2 to 6 are centred on 4 by Bullet, so a shift of 4 at scale 1 returns them to
  // their own values.
  const btVector3 offset(0.5f * field->size.x * scale.x, 0.5f * (minHeight + maxHeight) * scale.y,
                         0.5f * field->size.z * scale.z);
  made->placed.addChildShape(btTransform(btQuaternion::getIdentity(), offset), made->field.get());
  // The pointer shares ownership of the whole TerrainShape while pointing at its compound.
  return std::shared_ptr<btCollisionShape>(made, &made->placed);
}

// Mass is shared out by volume, so terrain takes none.
float TerrainCollider::volume(const glm::vec3&) const { return 0.0f; }

}  // namespace engine
