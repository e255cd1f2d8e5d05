#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavMeshData.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// A point on the navigation mesh.
struct NavMeshHit {
  glm::vec3 position{0.0f};  ///< metres, world space
  float distance = 0.0f;     ///< metres from the query point (for a ray: along the ray)
  glm::vec3 normal{0.0f};    ///< for a ray that meets the mesh's edge: the edge's normal, else zero
  bool hitEdge = false;      ///< a ray stopped at the mesh's edge before its end
};

/// A navigation mesh ready for queries. Positions are world space, metres.
class NavMesh {
public:
  /// Takes the built or cached bytes; nullptr when the library refuses them, or when tiles and
  /// polygons are too many for the library's 32-bit polygon references (2^22 between them).
  static std::unique_ptr<NavMesh> create(NavMeshData data);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// The nearest point on the mesh within `maxDistance` of `point` (searched in a box of that
  /// half size), or nothing.
  std::optional<NavMeshHit> samplePosition(const glm::vec3& point, float maxDistance) const;
  /// The corners of the shortest walk from `from` to `to` (both taken to the nearest mesh point
  /// within 2 m across and 4 m up or down), first and last included; empty when either is off
  /// the mesh. When `to` can't be reached the walk ends at the reachable point nearest to it.
  std::vector<glm::vec3> findPath(const glm::vec3& from, const glm::vec3& to) const;
  /// Walks a straight line over the mesh from `from` towards `to`; the hit is where it stops:
  /// at `to`, or where the line leaves the walkable surface (hitEdge). Nothing when `from` is
  /// off the mesh.
  std::optional<NavMeshHit> raycast(const glm::vec3& from, const glm::vec3& to) const;

  int polygonCount() const { return m_data.polygons; }
  std::int64_t cellCount() const { return m_data.cells; }
  int tileCount() const { return static_cast<int>(m_data.tiles.size()); }
  /// The library's mesh, for the crowd that moves agents on it.
  dtNavMesh& detourMesh() const { return *m_mesh; }

  /// Box half size in which a query point looks for the mesh under or near it.
  static constexpr float kNearHorizontal = 2.0f;
  static constexpr float kNearVertical = 4.0f;

private:
  NavMesh() = default;

  NavMeshData m_data;  // the tiles' bytes stay here: the library links and reads them in place
  dtNavMesh* m_mesh = nullptr;
  dtNavMeshQuery* m_query = nullptr;
  std::unique_ptr<dtQueryFilter> m_filter;
};

}  // namespace engine
