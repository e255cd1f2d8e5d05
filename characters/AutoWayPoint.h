#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace characters {

/// One node of the gunners' waypoint graph. Every node keeps the nodes it can reach in a straight
/// line: those to which a capsule of radius 0.25 m touches no collision volume.
class AutoWayPoint : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<AutoWayPoint>& c);

  static constexpr float kLineOfSightCapsuleRadius = 0.25f;

  std::vector<engine::ObjectHandle> connected;

  /// The node nearest to `position` among those less than 175 m away; none when there is none.
  static AutoWayPoint* FindClosest(engine::Scene& scene, glm::vec3 position);
  /// Every node of the scene, again; then every node finds its connections.
  void RebuildWaypointList();
  void RecalculateConnectedWaypoints();
  void UpdateWaypoints() { RebuildWaypointList(); }

protected:
  void onStart() override { RebuildWaypointList(); }
};

}  // namespace characters
