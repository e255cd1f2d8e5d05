/*
 * Moves an object as one agent of a Detour crowd. Calls such as setDestination and resume mostly
 * record what is wanted; beforeCrowdUpdate turns that into targets and parameters, the crowd
 * steps, and afterCrowdUpdate writes position and rotation back and decides on arrival.
 * m_destinationChanged marks a destination the crowd has yet to be asked for, and a negative
 * m_crowdIndex means the agent holds no slot. The transform's change count, saved after the
 * agent's own writes, shows the next step whether something else moved the object.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/RotateTowards.h"
#include "engine/nav/NavWorld.h"

namespace engine {
namespace {

glm::vec3 toVec(const float* v) { return {v[0], v[1], v[2]}; }

// Built afresh for each step, so edits to the public fields take effect while walking. maxSpeed is
// passed apart from the agent's speed so that braking can lower it. A radius of 0.5 gives a query
// range of 6 and an optimization range of 15.
dtCrowdAgentParams crowdParams(const NavMeshAgent& a, float maxSpeed, void* user) {
  dtCrowdAgentParams p{};
  p.radius = a.radius;
  p.height = a.height;
  p.maxAcceleration = std::max(0.0f, a.acceleration);
  p.maxSpeed = std::max(0.0f, maxSpeed);
  p.collisionQueryRange = a.radius * 12.0f;
  p.pathOptimizationRange = a.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS |
                  DT_CROWD_OPTIMIZE_TOPO;
  // An index into the crowd's table of avoidance settings.
  p.obstacleAvoidanceType = 3;
  p.userData = user;
  return p;
}

bool pending(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING || ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// The walk still ahead: through the corners the crowd steers by and, when they stop short of the
// path's end, straight on from the last of them.
float distanceAhead(const dtCrowdAgent& ag, const glm::vec3& goal) {
  // With the agent at (0, 0, 0) and corners (3, 0, 0) and (3, 0, 4) the sum is 7; if the last
  // corner isn't the path's end and the goal is (3, 0, 10), another 6 is added. The crowd holds
  // only the next few corners, so on a long winding path the result is a low estimate.
  glm::vec3 at = toVec(ag.npos);
  float total = 0.0f;
  for (int i = 0; i < ag.ncorners; ++i) {
    const glm::vec3 corner = toVec(&ag.cornerVerts[i * 3]);
    total += glm::distance(at, corner);
    at = corner;
  }
  if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) total += glm::distance(at, goal);
  return total;
}

}  // namespace

void NavMeshAgent::describe(ClassBuilder<NavMeshAgent>& c) {
  c.field("speed", &NavMeshAgent::speed)
      .field("angularSpeed", &NavMeshAgent::angularSpeed)
      .field("acceleration", &NavMeshAgent::acceleration)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .field("radius", &NavMeshAgent::radius)
      .field("height", &NavMeshAgent::height)
      .field("autoBraking", &NavMeshAgent::autoBraking)
      .field("updateRotation", &NavMeshAgent::updateRotation)
      .field("remainingDistance", &NavMeshAgent::remainingDistance)
      .field("pathPending", &NavMeshAgent::pathPending)
      .field("hasPath", &NavMeshAgent::hasPath)
      .field("isStopped", &NavMeshAgent::isStopped);
}

void NavMeshAgent::onEnable() {
  NavWorld::of(scene()).add(*this);
  m_registered = true;
}

void NavMeshAgent::onDisable() {
  // Keeps a disable without a matching enable from removing the agent.
  if (!m_registered) return;
  NavWorld::of(scene()).remove(*this);
  m_registered = false;
  m_velocity = glm::vec3(0.0f);
}

bool NavMeshAgent::setDestination(const glm::vec3& worldPosition) {
  // Characters set their destination every step: the same one again leaves the walk as it is
  // instead of searching the path anew.
  constexpr float kSameDestination = 0.05f;
  // Compares with the point as it was asked for, because requestTarget moves m_destination onto
  // the mesh. hasPath stays true after arrival, so repeating the same point doesn't start the walk
  // again.
  if (hasPath && m_crowdIndex >= 0 && !m_destinationChanged && glm::distance(worldPosition, m_requested) < kSameDestination)
    return true;
  // Saved so that a refused destination leaves the fields of the earlier walk as they were.
  const auto before = std::tuple(m_requested, m_destination, hasPath, m_arrived);
  m_requested = worldPosition;
  m_destination = worldPosition;
  m_destinationChanged = true;
  hasPath = true;
  m_arrived = false;
  // Off the crowd it is asked for once the agent stands on a mesh.
  if (!m_crowd || requestTarget(*m_crowd)) return true;
  std::tie(m_requested, m_destination, hasPath, m_arrived) = before;
  return false;
}

bool NavMeshAgent::isOnNavMesh() const {
  // A slot alone isn't enough: the crowd marks an agent invalid when it finds no polygon near it.
  return m_crowd && m_crowdIndex >= 0 && m_crowd->getAgent(m_crowdIndex)->state != DT_CROWDAGENT_STATE_INVALID;
}

// Sets only the flag; beforeCrowdUpdate drops the crowd's target. hasPath and the destination
// stay, so resume can pick the walk up again.
void NavMeshAgent::stop() { isStopped = true; }

void NavMeshAgent::resume() {
  if (!isStopped) return;
  isStopped = false;
  // The stop cleared the crowd's target, so an unfinished walk has to be asked for again in the
  // next step.
  m_destinationChanged = hasPath && !m_arrived;
}

bool NavMeshAgent::warp(const glm::vec3& worldPosition) {
  transform().setPosition(worldPosition);
  // Must be cleared before join, which would otherwise mark the old destination to be requested
  // again.
  hasPath = false;
  m_destinationChanged = false;
  // The object has moved by now even though the result is false.
  if (!m_crowd) return false;
  // Taken before leave, which sets m_crowd to null.
  dtCrowd& crowd = *m_crowd;
  leave(crowd);
  join(crowd);
  return isOnNavMesh();
}

void NavMeshAgent::join(dtCrowd& crowd) {
  m_crowd = &crowd;
  const glm::vec3 at = transform().position();
  const dtCrowdAgentParams params = crowdParams(*this, speed, this);
  m_crowdIndex = crowd.addAgent(&at.x, &params);
  // A full crowd gives a negative index; m_crowd stays set, but the agent has no slot.
  if (m_crowdIndex < 0) return;
  const dtCrowdAgent* ag = crowd.getAgent(m_crowdIndex);
  // The crowd puts the agent on the nearest mesh point, so the object follows it there.
  transform().setPosition(toVec(ag->npos));
  m_writtenChangeCount = transform().changeCount();
  // A new slot has no target, so a walk in progress must be requested again.
  if (hasPath && !m_arrived) m_destinationChanged = true;
}

void NavMeshAgent::leave(dtCrowd& crowd) {
  if (m_crowdIndex >= 0) crowd.removeAgent(m_crowdIndex);
  m_crowdIndex = -1;
  m_crowd = nullptr;
}

bool NavMeshAgent::requestTarget(dtCrowd& crowd) {
  // Without a slot the request is only put off, not refused: m_destinationChanged stays set for a
  // later step.
  if (m_crowdIndex < 0) return true;
  // Cleared even if the search below fails, so a point off the mesh isn't searched for again in
  // every step.
  m_destinationChanged = false;
  const float extents[3] = {NavMesh::kNearHorizontal, NavMesh::kNearVertical, NavMesh::kNearHorizontal};
  dtPolyRef ref = 0;
  float nearest[3];
  crowd.getNavMeshQuery()->findNearestPoly(&m_destination.x, extents, crowd.getFilter(0), &ref, nearest);
  if (!ref) return false;
  m_destination = toVec(nearest);
  // While stopped, the destination is only checked and snapped; resume sets the flag that sends it
  // to the crowd.
  if (!isStopped) crowd.requestMoveTarget(m_crowdIndex, ref, nearest);
  pathPending = !isStopped;
  return true;
}

void NavMeshAgent::beforeCrowdUpdate(dtCrowd& crowd) {
  // Someone else moved the object: the agent goes on from there.
  if (transform().changeCount() != m_writtenChangeCount) {
    const bool walking = hasPath && !m_arrived;
    // Rejoining gives the agent a fresh slot at the new place, without the old route and starting
    // at rest.
    leave(crowd);
    join(crowd);
    m_destinationChanged = walking;
  }
  if (m_crowdIndex < 0) return;
  if (isStopped) {
    if (crowd.getAgent(m_crowdIndex)->targetState != DT_CROWDAGENT_TARGET_NONE) crowd.resetMoveTarget(m_crowdIndex);
  } else if (m_destinationChanged && !requestTarget(crowd)) {
    hasPath = false;  // asked for before the agent stood on the mesh, and nowhere near it
  }
  // remainingDistance comes from the last afterCrowdUpdate. With acceleration 8, 5 m left and a
  // stopping distance of 1 the cap is sqrt(2 * 8 * 4) = 8, and it falls to 0 at the stopping
  // distance.
  float topSpeed = speed;
  // Braking so as to come to rest at the stopping distance: v² = 2·a·(distance left to brake in).
  if (autoBraking && hasPath && !pathPending)
    topSpeed = std::min(topSpeed, std::sqrt(2.0f * std::max(0.0f, acceleration) * std::max(0.0f, remainingDistance - stoppingDistance)));
  const dtCrowdAgentParams params = crowdParams(*this, topSpeed, this);
  crowd.updateAgentParameters(m_crowdIndex, &params);
}

void NavMeshAgent::afterCrowdUpdate(dtCrowd& crowd, float seconds) {
  if (m_crowdIndex < 0) return;
  const dtCrowdAgent& ag = *crowd.getAgent(m_crowdIndex);
  transform().setPosition(toVec(ag.npos));
  m_velocity = toVec(ag.vel);
  pathPending = pending(ag);
  if (ag.targetState == DT_CROWDAGENT_TARGET_FAILED) hasPath = pathPending = false;
  if (hasPath && !isStopped && !m_arrived) {
    // Until the path arrives the corners don't describe the way to this destination, so the
    // straight distance stands in.
    remainingDistance = pathPending ? glm::distance(transform().position(), m_destination) : distanceAhead(ag, m_destination);
    // Arrived: the crowd's own steering slows an agent into the path's end; short of it, stop here.
    if (!pathPending && remainingDistance <= std::max(stoppingDistance, 0.01f)) {
      // The floor of 0.01 in the test lets an agent with a stopping distance of 0 arrive without
      // hitting the exact point. From here on remainingDistance keeps its last value until a new
      // destination is set.
      m_arrived = true;
      crowd.resetMoveTarget(m_crowdIndex);
      dtCrowdAgent* editable = crowd.getEditableAgent(m_crowdIndex);
      // Without this the agent would glide on while its speed died down.
      for (float* v : {editable->vel, editable->nvel, editable->dvel}) v[0] = v[1] = v[2] = 0.0f;
      m_velocity = glm::vec3(0.0f);
    }
  }
  // The vertical part is dropped so that slopes don't tilt the object.
  const glm::vec3 flat(m_velocity.x, 0.0f, m_velocity.z);
  // The limit is on the squared speed, so below 0.01 m/s the agent keeps its facing; it also keeps
  // normalize away from a zero vector.
  if (updateRotation && glm::dot(flat, flat) > 1e-4f) {
    const glm::quat goal = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0, 1, 0));
    transform().setRotation(rotateTowards(transform().rotation(), goal, angularSpeed * seconds));
  }
  // Taken after both the position and the rotation are written; otherwise the next
  // beforeCrowdUpdate would take these writes for an outside move and rejoin the crowd.
  m_writtenChangeCount = transform().changeCount();
}

}  // namespace engine
