#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

/// A built navigation mesh as plain bytes: a square grid of tiles from `origin`, each tile a
/// block the path-finding library reads as it is. What the builder makes, the cache stores and
/// NavMesh runs on.
struct NavMeshData {
  struct Tile {
    int x = 0;  ///< column of the tile (along +x)
    int z = 0;  ///< row of the tile (along +z)
    std::vector<unsigned char> bytes;
  };
  glm::vec3 origin{0.0f};  ///< corner of tile (0, 0), metres
  float tileWorldSize = 0.0f;  ///< metres along a side of a tile
  std::vector<Tile> tiles;     ///< tiles without walkable ground are left out
  int triangles = 0;           ///< triangles of the geometry it was built from
  std::int64_t cells = 0;      ///< grid cells the build sampled
  int polygons = 0;            ///< walkable polygons of all tiles
};

}  // namespace engine
