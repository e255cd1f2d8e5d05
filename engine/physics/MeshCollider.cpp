#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {
namespace {

// The triangles and the tree Bullet builds over them, freed together.
struct TriangleMeshShape {
  btTriangleMesh triangles;
  // Declared after the triangles it points to, so it is destroyed before them.
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

}  // namespace

std::shared_ptr<const Mesh> MeshCollider::effectiveMesh() const {
  if (m_mesh) return m_mesh;
  const MeshFilter* filter = gameObject().getComponent<MeshFilter>();
  return filter ? filter->current() : nullptr;
}

std::shared_ptr<btCollisionShape> MeshCollider::makeShape(const glm::vec3& scale) const {
  const std::shared_ptr<const Mesh> source = effectiveMesh();
  if (!source) return nullptr;
  auto made = std::make_shared<TriangleMeshShape>();
  const std::size_t vertices = source->positions.size();
  // Writing the test as `i + 2 < size` avoids unsigned wrap-around on an empty list and drops an
  // incomplete last triple: 7 indices give triangles at 0 and 3.
  for (std::size_t i = 0; i + 2 < source->indices.size(); i += 3) {
    const std::uint32_t a = source->indices[i], b = source->indices[i + 1], c = source->indices[i + 2];
    // Indices past the positions would read outside the mesh: such triangles are left out.
    if (a >= vertices || b >= vertices || c >= vertices) continue;
    made->triangles.addTriangle(toBt(source->positions[a] * scale), toBt(source->positions[b] * scale),
                                toBt(source->positions[c] * scale));
  }
  if (made->triangles.getNumTriangles() == 0) return nullptr;
  made->shape = std::make_unique<btBvhTriangleMeshShape>(&made->triangles, true);
  // The returned pointer shares ownership of the whole TriangleMeshShape while pointing at its
  // shape, so the triangles live as long as anyone holds the shape.
  return std::shared_ptr<btCollisionShape>(made, made->shape.get());
}

// A triangle surface encloses no counted volume, and this collider never becomes part of a body's
// shape.
float MeshCollider::volume(const glm::vec3&) const { return 0.0f; }

}  // namespace engine
