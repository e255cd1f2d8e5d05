#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

/// Marks a scene that characters walk in: when the scene starts, its navigation mesh is built
/// from the static colliders and terrain (or read from the cache when they are unchanged) with
/// these settings, and the build is logged once with its time and size. Metres and degrees.
class NavMeshSurface : public Behaviour {
public:
  static void describe(ClassBuilder<NavMeshSurface>& c);

  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.5f;
  float agentMaxSlope = 45.0f;
  float cellSize = 0.3f;
  float cellHeight = 0.2f;

protected:
  void onStart() override;
};

}  // namespace engine
