#pragma once

#include <memory>

#include "engine/core/Mesh.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A static triangle mesh (scaled by the object's scale). Without a mesh of its own it takes the
/// mesh of a MeshFilter on the same object, as it is when the shape is made. Not convex, so it never joins a Rigidbody's shape: under
/// a body it is an object of its own that follows its Transform. Triangles collide from both sides.
class MeshCollider : public Collider {
public:
  const std::shared_ptr<const Mesh>& mesh() const { return m_mesh; }
  void setMesh(std::shared_ptr<const Mesh> mesh) { change(m_mesh, std::move(mesh)); }

  static void describe(ClassBuilder<MeshCollider>& c);

protected:
  std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  float volume(const glm::vec3& scale) const override;
  bool canJoinBody() const override { return false; }

private:
  std::shared_ptr<const Mesh> effectiveMesh() const;
  std::shared_ptr<const Mesh> m_mesh;
};

}  // namespace engine
