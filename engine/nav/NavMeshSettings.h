#pragma once

#include <cstdint>

namespace engine {

/// How a navigation mesh is built: the walking character it is made for and the grid it is
/// sampled on. Metres and degrees.
struct NavMeshSettings {
  float agentRadius = 0.4f;    ///< keeps the mesh this far from walls
  float agentHeight = 1.8f;    ///< clearance needed under ceilings
  float agentMaxClimb = 0.5f;  ///< highest step walked up
  float agentMaxSlope = 45.0f; ///< steepest walkable ground, degrees
  float cellSize = 0.3f;       ///< horizontal grid spacing
  float cellHeight = 0.2f;     ///< vertical grid spacing
  int tileSize = 128;          ///< cells along a side of one tile
  float regionMinSize = 8.0f;  ///< islands smaller than this many cells across are dropped
  float regionMergeSize = 20.0f;
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;   ///< cells a simplified border may stray
  float detailSampleDistance = 6.0f;   ///< cells between height samples of the detail mesh
  float detailSampleMaxError = 1.0f;   ///< cell heights the detail mesh may stray

  /// Mixes every setting into a number for cache keys.
  std::uint64_t hash() const;
};

}  // namespace engine
