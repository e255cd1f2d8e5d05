#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

/// Marks a scene that characters walk in: when the scene starts, its navigation mesh is built
/// from the static colliders and terrain (or read from the cache when they are unchanged) with
/// these settings, over the box of `size` at `center` (world space) or, while a side of `size`
/// is 0, over the whole scene, and the build is logged once with its time and size. The mesh
/// goes when the surface does (with its scene). Metres and degrees.
class NavMeshSurface : public Behaviour {
public:
  static void describe(ClassBuilder<NavMeshSurface>& c);

  // The builder's defaults (see NavMeshSettings).
  float agentRadius = NavMeshSettings{}.agentRadius;      ///< the mesh keeps this far from walls
  float agentHeight = NavMeshSettings{}.agentHeight;      ///< clearance under ceilings
  float agentMaxClimb = NavMeshSettings{}.agentMaxClimb;  ///< highest step
  float agentMaxSlope = NavMeshSettings{}.agentMaxSlope;  ///< steepest walkable ground, degrees
  float cellSize = NavMeshSettings{}.cellSize;            ///< horizontal grid spacing
  float cellHeight = NavMeshSettings{}.cellHeight;        ///< vertical grid spacing
  glm::vec3 center{0.0f};  ///< middle of the walked box
  glm::vec3 size{0.0f};    ///< sides of the walked box; a side of 0: the whole scene

protected:
  void onStart() override;
  void onDestroy() override;

private:
  int m_build = 0;  // the world's build count of the mesh this surface made
};

}  // namespace engine
