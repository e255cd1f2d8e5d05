#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "world/ScatterPlan.h"
#include "world/TerrainDetail.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace world {

/// A seeded spread of trees, rocks and bushes on a Landscape, built once when it wakes. The look
/// is merged into a few meshes (one per `chunkSize` square, so the renderer culls by area and
/// draws a handful of meshes). What a drone meets: every trunk in one solid triangle-mesh
/// collider named "Tree_Derevo", every larger rock in one named "Rock", and a trigger tagged
/// "leaves" per tree crown (a capsule) and per bush (a box). Props farther than `colliderRadius`
/// from the centre are only drawn. The meshes are children of the scatter; the collider objects
/// are roots of the scene (cheaper to keep in step) and stay with the original when the scatter
/// is copied. The terrain detail thins the drawn bushes and simplifies the farther trees, never
/// the colliders.
class Scatter : public engine::Behaviour {
public:
  int seed = 1;
  engine::ObjectHandle landscape;  ///< the object carrying the Landscape to stand on
  glm::vec2 center{0.0f, 0.0f};    ///< world x, z
  float clearRadius = 80.0f;       ///< metres
  float radius = 280.0f;           ///< metres
  float colliderRadius = 320.0f;   ///< metres from the centre within which props collide
  int treeCount = 120;
  int rockCount = 40;
  int bushCount = 40;
  glm::vec2 treeHeight{6.0f, 13.0f};  ///< metres
  float maxSlope = 30.0f;             ///< degrees
  float dryHeight = 0.3f;             ///< metres, world height
  float chunkSize = 120.0f;           ///< metres
  std::vector<glm::vec3> keepOut;     ///< world x, z, radius in metres
  glm::vec4 treeColor{0.20f, 0.42f, 0.20f, 1.0f};
  glm::vec4 rockColor{0.55f, 0.53f, 0.50f, 1.0f};
  glm::vec4 bushColor{0.30f, 0.50f, 0.18f, 1.0f};
  /// Share of the bushes drawn, 0..1, and how many trees are drawn in full (TerrainDetail); the
  /// saved terrain detail replaces both when the scatter wakes.
  float detailObjectDensity = 1.0f;
  int treeMaximumFullLODCount = TerrainDetail::kAllTrees;

  static void describe(engine::ClassBuilder<Scatter>& builder);

  /// The rules these settings stand for.
  ScatterRules rules() const;
  /// The props built (empty before the scatter wakes, or without a landscape).
  const std::vector<PropPlacement>& placements() const { return m_placements; }

protected:
  void onAwake() override;

private:
  void takeStoredDetail();
  /// Marks the trees drawn in full: the treeMaximumFullLODCount nearest to the centre.
  std::vector<bool> fullDetailTrees() const;
  void buildLook();
  void buildColliders();

  std::vector<PropPlacement> m_placements;
  bool m_built = false;  // copied with the object, so a copy of a built scatter does not build again
};

}  // namespace world
