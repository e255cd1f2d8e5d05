/*
 * Wraps Detour's mesh and query objects behind a nearest-point search, a path search and a
 * straight walk. create links the tiles into the mesh and binds the query to it; when a step
 * fails, the half-built object is dropped and its destructor frees what was allocated. findPath
 * and raycast first snap their start to a polygon, because Detour searches from polygon
 * references. The path search writes to the query's node pool even though the method is const, so
 * calls on one NavMesh must not overlap between threads.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

#include <glm/geometric.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace engine {
namespace {

// A path search that uses up these nodes still succeeds, with a path to the best polygon it
// reached, which findPath then handles as a partial one.
constexpr int kMaxQueryNodes = 4096;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxPathCorners = 256;

// The fewest bits that can number count items: 1 needs 0 bits, 5 needs 3 and 8 needs 3.
int bitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::create(NavMeshData data) {
  std::unique_ptr<NavMesh> mesh(new NavMesh());
  mesh->m_data = std::move(data);
  mesh->m_mesh = dtAllocNavMesh();
  mesh->m_query = dtAllocNavMeshQuery();
  // A default filter accepts polygons that have any flag set and gives each area the same cost.
  mesh->m_filter = std::make_unique<dtQueryFilter>();
  if (!mesh->m_mesh || !mesh->m_query) return nullptr;
  dtNavMeshParams params{};
  params.orig[0] = mesh->m_data.origin.x;
  params.orig[1] = mesh->m_data.origin.y;
  params.orig[2] = mesh->m_data.origin.z;
  // Detour divides by the tile size to find a point's tile, so a size of 0 is replaced by 1.
  params.tileWidth = params.tileHeight = mesh->m_data.tileWorldSize > 0.0f ? mesh->m_data.tileWorldSize : 1.0f;
  // Polygon references are 32 bits: the tile and polygon numbers share 22 of them (the rest tell
  // a reused slot from its earlier tenant). A mesh that needs more is refused rather than have
  // two polygons answer to one reference.
  int mostPolygons = 1;
  for (const NavMeshData::Tile& tile : mesh->m_data.tiles) {
    dtMeshHeader header;
    if (tile.bytes.size() < sizeof(header)) return nullptr;
    // Only the polygon count is wanted here; addTile checks the header's magic number and version
    // itself.
    std::memcpy(&header, tile.bytes.data(), sizeof(header));
    mostPolygons = std::max(mostPolygons, header.polyCount);
  }
  const int tileBits = bitsFor(std::max<int>(1, static_cast<int>(mesh->m_data.tiles.size())));
  if (tileBits + bitsFor(mostPolygons) > 22) return nullptr;
  // 100 tiles take 7 bits, which gives room for 128 tiles and 2^15 = 32768 polygons in each. The
  // 10 bits left over are the least that init accepts for telling reused slots apart.
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  if (dtStatusFailed(mesh->m_mesh->init(&params))) return nullptr;
  // The flags are 0 so that m_data keeps ownership; with DT_TILE_FREE_DATA Detour would free
  // memory that belongs to the vectors.
  for (NavMeshData::Tile& tile : mesh->m_data.tiles)
    if (dtStatusFailed(mesh->m_mesh->addTile(tile.bytes.data(), static_cast<int>(tile.bytes.size()), 0, 0, nullptr)))
      return nullptr;
  if (dtStatusFailed(mesh->m_query->init(mesh->m_mesh, kMaxQueryNodes))) return nullptr;
  return mesh;
}

NavMesh::~NavMesh() {
  // The query points at the mesh, so it goes first. Both calls accept null, which matters when
  // create gives up early.
  dtFreeNavMeshQuery(m_query);
  dtFreeNavMesh(m_mesh);
}

std::optional<NavMeshHit> NavMesh::samplePosition(const glm::vec3& point, float maxDistance) const {
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  // The search also succeeds when the box holds no polygon; a reference of 0 is what tells.
  if (dtStatusFailed(m_query->findNearestPoly(&point.x, extents, m_filter.get(), &ref, nearest)) || !ref) return std::nullopt;
  NavMeshHit hit;
  hit.position = {nearest[0], nearest[1], nearest[2]};
  hit.distance = glm::distance(point, hit.position);
  if (hit.distance > maxDistance) return std::nullopt;  // in the box's corner, beyond the sphere
  return hit;
}

std::vector<glm::vec3> NavMesh::findPath(const glm::vec3& from, const glm::vec3& to) const {
  const float extents[3] = {kNearHorizontal, kNearVertical, kNearHorizontal};
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  if (dtStatusFailed(m_query->findNearestPoly(&from.x, extents, m_filter.get(), &startRef, start)) || !startRef) return {};
  if (dtStatusFailed(m_query->findNearestPoly(&to.x, extents, m_filter.get(), &endRef, end)) || !endRef) return {};
  dtPolyRef polys[kMaxPathPolygons];
  int polyCount = 0;
  // A route longer than the buffer is cut short but still counts as success, so its last polygon
  // differs from endRef and it is treated like a partial path.
  if (dtStatusFailed(m_query->findPath(startRef, endRef, start, end, m_filter.get(), polys, &polyCount, kMaxPathPolygons)) ||
      polyCount == 0)
    return {};
  // A partial path ends in the polygon nearest the goal: aim at the goal's nearest point on it.
  if (polys[polyCount - 1] != endRef) m_query->closestPointOnPoly(polys[polyCount - 1], end, end, nullptr);
  float corners[kMaxPathCorners * 3];
  int cornerCount = 0;
  // Corners beyond kMaxPathCorners are dropped, so a very winding path ends early.
  if (dtStatusFailed(m_query->findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                                               kMaxPathCorners)))
    return {};
  std::vector<glm::vec3> path(static_cast<std::size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) path[std::size_t(i)] = {corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
  return path;
}

std::optional<NavMeshHit> NavMesh::raycast(const glm::vec3& from, const glm::vec3& to) const {
  const float extents[3] = {kNearHorizontal, kNearVertical, kNearHorizontal};
  dtPolyRef startRef = 0;
  float start[3];
  if (dtStatusFailed(m_query->findNearestPoly(&from.x, extents, m_filter.get(), &startRef, start)) || !startRef)
    return std::nullopt;
  dtRaycastHit ray{};
  dtPolyRef visited[kMaxPathPolygons];
  ray.path = visited;
  ray.maxPath = kMaxPathPolygons;
  // Only the start is snapped to the mesh; the end is used as given and may lie off it.
  if (dtStatusFailed(m_query->raycast(startRef, start, &to.x, m_filter.get(), 0, &ray))) return std::nullopt;
  NavMeshHit hit;
  hit.hitEdge = ray.t < FLT_MAX;  // FLT_MAX when the whole line lies on the mesh
  const float t = hit.hitEdge ? ray.t : 1.0f;
  const glm::vec3 s(start[0], start[1], start[2]);
  // t is the fraction of the line covered: 0.25 on an 8 m line stops after 2 m.
  glm::vec3 at = s + (to - s) * t;
  // The cast runs in the ground plane; take the height from the polygon it ended on.
  if (ray.pathCount > 0) {
    // If the height lookup fails, the height interpolated along the line stays.
    float height = at.y;
    if (dtStatusSucceed(m_query->getPolyHeight(visited[ray.pathCount - 1], &at.x, &height))) at.y = height;
  }
  hit.position = at;
  hit.distance = glm::distance(s, at);
  if (hit.hitEdge) hit.normal = {ray.hitNormal[0], ray.hitNormal[1], ray.hitNormal[2]};
  return hit;
}

}  // namespace engine
