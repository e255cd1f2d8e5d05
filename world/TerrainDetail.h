#pragma once

namespace engine {
class Scene;
class Store;
}  // namespace engine

namespace world {

/// How much of a landscape's scenery is drawn in full: the share of the bushes drawn, and how many
/// trees (the nearest to the scatter's centre) get their full shape while the farther ones are
/// drawn with fewer sides. Colliders never change with it, so flight is the same at every setting.
struct TerrainDetail {
  static constexpr int kAllTrees = 20000;
  float detailObjectDensity = 1.0f;  ///< 0..1
  int treeMaximumFullLODCount = kAllTrees;
};

/// `fallback` with the values the store holds (each only when saved), brought into range.
TerrainDetail storedTerrainDetail(const engine::Store& store, TerrainDetail fallback);
/// Writes both values (as floats, as the saved keys hold them).
void saveTerrainDetail(engine::Store& store, const TerrainDetail& detail);
/// The detail of the scene's active terrain: what its scatters were built with, or what the
/// settings panel is choosing for the next location.
TerrainDetail& activeTerrainDetail(engine::Scene& scene);

}  // namespace world
