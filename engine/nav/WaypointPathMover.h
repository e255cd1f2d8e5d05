#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/nav/WaypointEvent.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/OperationCall.h"

namespace engine {

/// Moves its object along a path of waypoints at a set speed, in game time, turning it towards
/// the way it goes. The waypoints are the children of `path`, in order (read every frame, so
/// they may move), or else the world positions in `points`. Waypoints are numbered from 1.
///
/// Messages: "StartMove" moves on towards the current waypoint; "Stop" halts; "GoToWaypoint" n
/// puts the object on waypoint n at once, facing the next one, and heads for the next (it moves
/// only if it was moving); "Pause" s halts and moves on after s seconds (the latest pause
/// counts; "Stop" or "StartMove" cancel it); "ChangeSpeed" v sets the speed (m/s, 0 or less stands).
///
/// Reaching waypoint n makes the calls of `waypointEvents` for n; reaching the last waypoint
/// then makes the calls of `pathEndEvents`. A looping path goes on from the last waypoint to the
/// first; otherwise the mover halts on the last, and a later "StartMove" runs the path again
/// from the first. A jump by "GoToWaypoint" reaches nothing.
class WaypointPathMover : public Behaviour {
public:
  static void describe(ClassBuilder<WaypointPathMover>& c);

  ObjectHandle path;                 ///< its children are the waypoints; when unset, `points` are
  std::vector<glm::vec3> points;     ///< waypoint positions in world space, metres
  float speed = 5.0f;                ///< metres per second of game time
  bool loop = true;                  ///< after the last waypoint go on to the first
  bool faceHeading = true;           ///< turn towards the direction of travel
  float turnSpeed = 360.0f;          ///< degrees per second; 0 or less turns at once
  std::vector<WaypointEvent> waypointEvents;
  std::vector<OperationCall> pathEndEvents;

  /// The waypoint being headed for (1-based).
  int currentWaypoint = 1;
  /// Moving along the path (a pause or a stop clears it); set in the scene, the object moves
  /// from the start.
  bool isMoving = false;

  /// The messages of the class comment.
  void StartMove();
  void Stop();
  void GoToWaypoint(int waypoint);
  void Pause(float seconds);
  void ChangeSpeed(float metresPerSecond);

  /// How many waypoints the path has now.
  int waypointCount() const;
  /// World position of waypoint n (1-based, within 1..waypointCount()).
  glm::vec3 waypointPosition(int waypoint) const;

protected:
  void onFrame() override;

private:
  void reached(int waypoint);
  void turnTowards(const glm::vec3& direction, float seconds);

  double m_resumeAt = -1.0;  // game time a pause ends, or < 0 when no pause runs
  bool m_ended = false;      // a path that does not loop has been run to its end
};

}  // namespace engine
