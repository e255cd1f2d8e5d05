#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

constexpr unsigned short kWalkableFlag = 1;

// Gives each Recast object its matching free function, so the many early returns in buildTile
// release whatever was allocated so far.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

struct Grid {
  rcConfig config{};  // of one tile, border included
  float origin[3] = {0, 0, 0};
  float top = 0.0f;
  float endX = 0.0f;  // far x and z of the geometry's bounds: tiles are whole, the mesh stops here
  float endZ = 0.0f;
  int tilesX = 0;
  int tilesZ = 0;
  int cellsX = 0;
  int cellsZ = 0;
};

Grid makeGrid(const NavGeometry& g, const NavMeshSettings& s) {
  Grid grid;
  rcConfig& c = grid.config;
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  c.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
  c.maxSimplificationError = s.edgeMaxError;
  c.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
  c.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
  c.maxVertsPerPoly = 6;
  c.tileSize = s.tileSize;
  c.borderSize = c.walkableRadius + 3;
  c.width = c.height = c.tileSize + 2 * c.borderSize;
  c.detailSampleDist = s.detailSampleDistance * s.cellSize;
  c.detailSampleMaxError = s.detailSampleMaxError * s.cellHeight;
  grid.origin[0] = g.min.x;
  grid.origin[1] = g.min.y;
  grid.origin[2] = g.min.z;
  grid.top = g.max.y;
  grid.endX = g.max.x;
  grid.endZ = g.max.z;
  rcCalcGridSize(&g.min.x, &g.max.x, s.cellSize, &grid.cellsX, &grid.cellsZ);
  grid.tilesX = (grid.cellsX + c.tileSize - 1) / c.tileSize;
  grid.tilesZ = (grid.cellsZ + c.tileSize - 1) / c.tileSize;
  return grid;
}

// The triangles whose extent in x and z reaches into each tile (border included).
std::vector<std::vector<int>> trianglesPerTile(const NavGeometry& g, const Grid& grid) {
  // Row by row: tile (x, z) sits at z * tilesX + x, which buildNavMesh undoes with a remainder and
  // a division.
  std::vector<std::vector<int>> lists(std::size_t(grid.tilesX) * std::size_t(grid.tilesZ));
  const float tileWorld = float(grid.config.tileSize) * grid.config.cs;
  const float border = float(grid.config.borderSize) * grid.config.cs;
  for (int t = 0; t < g.triangleCount(); ++t) {
    float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.vertices[std::size_t(g.triangles[std::size_t(t) * 3 + std::size_t(k)]) * 3];
      lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
    }
    // The clamp keeps indexes in the grid where the added border reaches outside it, and where a
    // vertex lies exactly on the far edge.
    const auto tileOf = [&](float at, float origin, int count) {
      return std::clamp(static_cast<int>(std::floor((at - origin) / tileWorld)), 0, count - 1);
    };
    // With tiles of 38.4 m and a border of 1.5 m, a triangle from 37 to 38 m widens to 35.5 to
    // 39.5 m and so goes to tiles 0 and 1.
    const int x0 = tileOf(lo[0] - border, grid.origin[0], grid.tilesX), x1 = tileOf(hi[0] + border, grid.origin[0], grid.tilesX);
    const int z0 = tileOf(lo[1] - border, grid.origin[2], grid.tilesZ), z1 = tileOf(hi[1] + border, grid.origin[2], grid.tilesZ);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) lists[std::size_t(z) * std::size_t(grid.tilesX) + std::size_t(x)].push_back(t);
  }
  return lists;
}

// Whole tiles reach past the bounds (and past a clipping volume's faces): the ground there is
// taken out of the tile, in at most four boxes round the bounds.
void dropOutsideBounds(rcContext& ctx, const rcConfig& c, const Grid& grid, rcCompactHeightfield& chf) {
  const float lo[2] = {grid.origin[0], grid.origin[2]}, hi[2] = {grid.endX, grid.endZ};
  for (int axis = 0; axis < 2; ++axis) {
    const int a = axis == 0 ? 0 : 2;
    if (c.bmin[a] < lo[axis]) {
      float bmax[3] = {c.bmax[0], c.bmax[1], c.bmax[2]};
      bmax[a] = lo[axis];
      rcMarkBoxArea(&ctx, c.bmin, bmax, RC_NULL_AREA, chf);
    }
    if (c.bmax[a] > hi[axis]) {
      float bmin[3] = {c.bmin[0], c.bmin[1], c.bmin[2]};
      bmin[a] = hi[axis];
      rcMarkBoxArea(&ctx, bmin, c.bmax, RC_NULL_AREA, chf);
    }
  }
}

// One tile through the whole pipeline: rasterise, filter, regions, contours, polygons, detail,
// and the bytes the path finder reads. Empty when the tile has no walkable ground.
std::vector<unsigned char> buildTile(const NavGeometry& g, const Grid& grid, const std::vector<int>& tileTriangles,
                                     int tx, int tz, const NavMeshSettings& s) {
  if (tileTriangles.empty()) return {};
  rcContext ctx(false);
  rcConfig c = grid.config;
  const float tileWorld = float(c.tileSize) * c.cs;
  const float border = float(c.borderSize) * c.cs;
  c.bmin[0] = grid.origin[0] + float(tx) * tileWorld - border;
  c.bmin[1] = grid.origin[1];
  c.bmin[2] = grid.origin[2] + float(tz) * tileWorld - border;
  c.bmax[0] = grid.origin[0] + float(tx + 1) * tileWorld + border;
  c.bmax[1] = grid.top;
  c.bmax[2] = grid.origin[2] + float(tz + 1) * tileWorld + border;

  std::vector<int> tris;
  tris.reserve(tileTriangles.size() * 3);
  for (int t : tileTriangles)
    for (int k = 0; k < 3; ++k) tris.push_back(g.triangles[std::size_t(t) * 3 + std::size_t(k)]);
  const int nv = static_cast<int>(g.vertices.size() / 3);
  const int nt = static_cast<int>(tileTriangles.size());
  std::vector<unsigned char> areas(std::size_t(nt), 0);

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return {};
  rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, g.vertices.data(), nv, tris.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nv, tris.data(), areas.data(), nt, *solid, c.walkableClimb)) return {};
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf)) return {};
  solid.reset();
  if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return {};
  dropOutsideBounds(ctx, c, grid, *chf);
  // Monotone regions need no distance field: on the open ground of our locations they build a
  // third faster than watershed regions, for somewhat longer and thinner polygons.
  if (!rcBuildRegionsMonotone(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return {};

  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *contours)) return {};
  if (contours->nconts == 0) return {};
  RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *polys)) return {};
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *chf, c.detailSampleDist, c.detailSampleMaxError, *detail)) return {};
  if (polys->npolys == 0) return {};
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  dtNavMeshCreateParams p;
  std::memset(&p, 0, sizeof(p));
  p.verts = polys->verts;
  p.vertCount = polys->nverts;
  p.polys = polys->polys;
  p.polyAreas = polys->areas;
  p.polyFlags = polys->flags;
  p.polyCount = polys->npolys;
  p.nvp = polys->nvp;
  p.detailMeshes = detail->meshes;
  p.detailVerts = detail->verts;
  p.detailVertsCount = detail->nverts;
  p.detailTris = detail->tris;
  p.detailTriCount = detail->ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  p.tileX = tx;
  p.tileY = tz;
  rcVcopy(p.bmin, polys->bmin);
  rcVcopy(p.bmax, polys->bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return {};
  std::vector<unsigned char> bytes(data, data + size);
  dtFree(data);
  return bytes;
}

}  // namespace

NavMeshData buildNavMesh(const NavGeometry& geometry, const NavMeshSettings& settings, int threads) {
  NavMeshData out;
  if (geometry.triangleCount() == 0) return out;
  const Grid grid = makeGrid(geometry, settings);
  out.origin = {grid.origin[0], grid.origin[1], grid.origin[2]};
  out.tileWorldSize = float(grid.config.tileSize) * grid.config.cs;
  out.triangles = geometry.triangleCount();
  out.cells = std::int64_t(grid.cellsX) * std::int64_t(grid.cellsZ);
  const auto lists = trianglesPerTile(geometry, grid);
  std::vector<std::vector<unsigned char>> built(lists.size());
  // Tiles are independent: workers take the next tile number until none is left, and every
  // result lands in its own slot, so the mesh is the same for any number of workers.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < lists.size(); i = next++)
      built[i] = buildTile(geometry, grid, lists[i], int(i % std::size_t(grid.tilesX)), int(i / std::size_t(grid.tilesX)),
                           settings);
  };
  const int workers = std::clamp(threads, 1, static_cast<int>(std::max<std::size_t>(1, lists.size())));
  std::vector<std::thread> pool;
  for (int w = 1; w < workers; ++w) {
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones running (and this one) share the tiles
    }
  }
  work();
  for (std::thread& t : pool) t.join();
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (built[i].empty()) continue;
    NavMeshData::Tile tile;
    tile.x = int(i % std::size_t(grid.tilesX));
    tile.z = int(i / std::size_t(grid.tilesX));
    tile.bytes = std::move(built[i]);
    dtMeshHeader header;
    std::memcpy(&header, tile.bytes.data(), sizeof(header));
    out.polygons += header.polyCount;
    out.tiles.push_back(std::move(tile));
  }
  return out;
}

}  // namespace engine
