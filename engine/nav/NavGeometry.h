#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Scene;

/// A box in world space (metres, axis-aligned) that bounds what a navigation mesh covers.
struct NavVolume {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
};

/// The triangles a navigation mesh is built from, in world space (metres). They are stored wound
/// the way the mesh builder expects (counter-clockwise in a right-handed frame), which is the
/// reverse of our own meshes: addTriangle takes our winding and flips it.
struct NavGeometry {
  std::vector<float> vertices;  ///< x, y, z per vertex
  std::vector<int> triangles;   ///< three vertex indices per triangle, builder winding
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  /// With a volume, triangles that lie wholly outside it are not added, so the mesh is built over
  /// the volume only (triangles that cross its faces are kept whole).
  std::optional<NavVolume> keepInside;

  /// Adds a triangle given counter-clockwise seen from outside in our left-handed frame.
  void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  /// Adds the box of `size` centred on `center` in a space that `toWorld` maps to world space.
  void addBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size);
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

/// The solid colliders of `scene` that belong to no Rigidbody (on their object or above it), on
/// objects active in the hierarchy: terrains, meshes, boxes, and spheres and capsules as the boxes
/// around them. Triggers and character controllers are left out. With a `volume`, only what
/// reaches into it.
NavGeometry collectStaticGeometry(const Scene& scene, const std::optional<NavVolume>& volume = std::nullopt);

/// A key that changes whenever what collectStaticGeometry(scene, volume) collects can change,
/// made from what the triangles come from (the colliders' kinds, world poses, centres, sizes,
/// height fields and meshes, in order) without making them.
std::uint64_t staticGeometryKey(const Scene& scene, const std::optional<NavVolume>& volume = std::nullopt);

}  // namespace engine
