#include "world/Landscape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/PrimitiveMeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

namespace {

// Sand reaches from the lake bed up to a little below the basin floor, so the flat ground stays
// green and only the lake's banks turn to beach.
constexpr float kShoreBelowBasin = 1.2f;

}  // namespace

void Landscape::describe(engine::ClassBuilder<Landscape>& b) {
  b.field("seed", &Landscape::seed)
      .field("extent", &Landscape::extent)
      .field("resolution", &Landscape::resolution, 2, 1025)
      .field("hillHeight", &Landscape::hillHeight)
      .field("mountainHeight", &Landscape::mountainHeight)
      .field("hillWavelength", &Landscape::hillWavelength)
      .field("basinCenter", &Landscape::basinCenter)
      .field("basinRadius", &Landscape::basinRadius)
      .field("basinBlend", &Landscape::basinBlend)
      .field("basinHeight", &Landscape::basinHeight)
      .field("lakeCenter", &Landscape::lakeCenter)
      .field("lakeRadius", &Landscape::lakeRadius)
      .field("lakeDepth", &Landscape::lakeDepth)
      .field("grassColor", &Landscape::grassColor)
      .field("meadowColor", &Landscape::meadowColor)
      .field("dirtColor", &Landscape::dirtColor)
      .field("rockColor", &Landscape::rockColor)
      .field("sandColor", &Landscape::sandColor);
}

// A negative seed wraps to a large unsigned value, so it still gives a repeatable terrain.
TerrainShape Landscape::shape() const {
  TerrainShape s;
  s.seed = static_cast<std::uint32_t>(seed);
  s.extent = extent;
  s.resolution = resolution;
  s.hillHeight = hillHeight;
  s.mountainHeight = mountainHeight;
  s.hillWavelength = hillWavelength;
  s.basinCenter = basinCenter;
  s.basinRadius = basinRadius;
  s.basinBlend = basinBlend;
  s.basinHeight = basinHeight;
  s.lakeCenter = lakeCenter;
  s.lakeRadius = lakeRadius;
  s.lakeDepth = lakeDepth;
  return s;
}

// Building on demand lets another behaviour ask for ground heights before this object has awoken.
const engine::HeightField& Landscape::field() {
  if (!m_field) m_field = std::make_shared<const engine::HeightField>(buildHeightField(shape()));
  return *m_field;
}

glm::vec3 Landscape::fieldOffset() const { return {-0.5f * extent.x, 0.0f, -0.5f * extent.y}; }

// With the default extent and the object at the origin, world (0, 0) becomes field point (300,
// 300).
glm::vec2 Landscape::fieldPoint(float x, float z) const {
  const glm::vec3 local = transform().inverseTransformPoint({x, 0.0f, z}) - fieldOffset();
  return {local.x, local.z};
}

// Goes back through the transform, so the object's own height and scale count in the result.
float Landscape::groundHeight(float x, float z) {
  const glm::vec2 p = fieldPoint(x, z);
  const glm::vec3 onGround = glm::vec3(p.x, field().heightAt(p.x, p.y), p.y) + fieldOffset();
  return transform().transformPoint(onGround).y;
}

glm::vec3 Landscape::groundNormal(float x, float z) {
  const glm::vec2 p = fieldPoint(x, z);
  return transform().transformDirection(field().normalAt(p.x, p.y));
}

void Landscape::onAwake() {
  field();
  engine::GameObject& object = gameObject();
  engine::MeshFilter* filter = object.getComponent<engine::MeshFilter>();
  if (!filter) filter = &object.addComponent<engine::PrimitiveMeshFilter>();
  // Only a picture needs the painted mesh, so it is made when first drawn. A copy shares the
  // mesh its original left or built.
  if (!filter->hasMesh() || (filter->mesh && filter->mesh->positions.empty()))
    filter->makeOnFirstUse([field = m_field, shoreHeight = basinHeight - kShoreBelowBasin,
                            paintSeed = static_cast<std::uint32_t>(seed),
                            palette = TerrainPalette{grassColor, meadowColor, dirtColor, rockColor, sandColor},
                            offset = fieldOffset()] {
      engine::Mesh mesh = engine::heightFieldMesh(*field);
      paintTerrain(mesh, *field, shoreHeight, paintSeed, palette);
      for (glm::vec3& p : mesh.positions) p += offset;
      return mesh;
    });
  engine::TerrainCollider* collider = object.getComponent<engine::TerrainCollider>();
  if (!collider) collider = &object.addComponent<engine::TerrainCollider>();
  collider->setField(m_field);
  collider->setCenter(fieldOffset());
}

}  // namespace world
