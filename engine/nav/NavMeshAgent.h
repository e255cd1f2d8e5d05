#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

class dtCrowd;

namespace engine {

/// Walks its object over the scene's navigation mesh towards a destination, among the other
/// agents of the scene (they keep apart and steer round each other). While enabled the agent owns
/// its object's position; a position written by anyone else counts as a warp. It faces the way
/// it walks, turning at `angularSpeed`. Metres, seconds of game time, degrees.
///
/// The scene's mesh is built when its NavMeshSurface starts; without one agents stand.
class NavMeshAgent : public Behaviour {
public:
  static void describe(ClassBuilder<NavMeshAgent>& c);

  float speed = 3.5f;             ///< top speed, m/s
  float angularSpeed = 120.0f;    ///< turn rate, degrees per second
  float acceleration = 8.0f;      ///< m/s², speeding up and braking
  float stoppingDistance = 0.0f;  ///< stops this far short of the destination
  float radius = 0.5f;            ///< keeps this far from other agents
  float height = 2.0f;
  bool autoBraking = true;        ///< slows down so as to stop at the stopping distance
  bool updateRotation = true;     ///< turn the object to face its motion

  /// Read-only state, published every frame.
  float remainingDistance = 0.0f;  ///< along the path still to walk (straight on while pending)
  bool pathPending = false;        ///< a path to the destination is still being searched for
  bool hasPath = false;            ///< walking towards a destination
  bool isStopped = false;          ///< stopped by stop(); resume() goes on

  /// Heads for `worldPosition` (taken to the nearest mesh point); false when there is no mesh
  /// point near it, and the agent keeps what it was doing.
  bool setDestination(const glm::vec3& worldPosition);
  /// The destination on the mesh last set.
  const glm::vec3& destination() const { return m_destination; }
  /// Halts (braking at `acceleration`) and keeps the destination.
  void stop();
  /// Walks on towards the destination after stop().
  void resume();
  /// Puts the agent at `worldPosition` at once (the nearest mesh point) and forgets its path.
  bool warp(const glm::vec3& worldPosition);
  /// Metres per second, world space.
  const glm::vec3& velocity() const { return m_velocity; }
  /// In the crowd and standing on the mesh.
  bool isOnNavMesh() const;

protected:
  void onEnable() override;
  void onDisable() override;

private:
  friend class NavWorld;
  // Called by the scene's NavWorld around each update of the crowd.
  void join(dtCrowd& crowd);
  void leave(dtCrowd& crowd);
  void beforeCrowdUpdate(dtCrowd& crowd);
  void afterCrowdUpdate(dtCrowd& crowd, float seconds);
  bool requestTarget(dtCrowd& crowd);

  dtCrowd* m_crowd = nullptr;  // the crowd it stands in, while it does
  int m_crowdIndex = -1;
  glm::vec3 m_requested{0.0f};    // as setDestination was given it
  glm::vec3 m_destination{0.0f};  // on the mesh
  glm::vec3 m_velocity{0.0f};
  bool m_destinationChanged = false;  // ask the crowd for a path at the next update
  bool m_arrived = false;
  std::uint32_t m_writtenChangeCount = 0;  // the transform's count after our last write
  bool m_registered = false;
};

}  // namespace engine
