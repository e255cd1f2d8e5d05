#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavWorld.h"

namespace engine {

void NavMeshSurface::describe(ClassBuilder<NavMeshSurface>& c) {
  c.field("agentRadius", &NavMeshSurface::agentRadius)
      .field("agentHeight", &NavMeshSurface::agentHeight)
      .field("agentMaxClimb", &NavMeshSurface::agentMaxClimb)
      .field("agentMaxSlope", &NavMeshSurface::agentMaxSlope)
      .field("cellSize", &NavMeshSurface::cellSize)
      .field("cellHeight", &NavMeshSurface::cellHeight)
      .field("center", &NavMeshSurface::center)
      .field("size", &NavMeshSurface::size);
}

void NavMeshSurface::onStart() {
  NavWorld& world = NavWorld::of(scene());
  world.settings.agentRadius = agentRadius;
  world.settings.agentHeight = agentHeight;
  world.settings.agentMaxClimb = agentMaxClimb;
  world.settings.agentMaxSlope = agentMaxSlope;
  world.settings.cellSize = cellSize;
  world.settings.cellHeight = cellHeight;
  if (size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)
    world.volume = NavVolume{center, size};
  else
    world.volume.reset();
  world.buildMesh();
  m_build = world.buildCount();
}

void NavMeshSurface::onDestroy() {
  NavWorld& world = NavWorld::of(scene());
  // If another surface has built since, the count has moved on, say from 1 to 2, and the newer
  // mesh stays.
  if (m_build != 0 && world.buildCount() == m_build) world.forget();
}

}  // namespace engine
