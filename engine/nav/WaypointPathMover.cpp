#include "engine/nav/WaypointPathMover.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/RotateTowards.h"

namespace engine {
namespace {

// The rotation whose forward axis is `f` (unit) with up as near the world's vertical as it gets.
glm::quat lookRotation(const glm::vec3& f) {
  // Straight up or down the vertical can't serve as up: the world's forward does.
  const glm::vec3 up = std::abs(f.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::quatLookAtLH(f, up);
}

}  // namespace

void WaypointPathMover::describe(ClassBuilder<WaypointPathMover>& c) {
  c.field("path", &WaypointPathMover::path)
      .field("points", &WaypointPathMover::points)
      .field("speed", &WaypointPathMover::speed)
      .field("loop", &WaypointPathMover::loop)
      .field("faceHeading", &WaypointPathMover::faceHeading)
      .field("turnSpeed", &WaypointPathMover::turnSpeed)
      .field("waypointEvents", &WaypointPathMover::waypointEvents)
      .field("pathEndEvents", &WaypointPathMover::pathEndEvents)
      .field("currentWaypoint", &WaypointPathMover::currentWaypoint)
      .field("isMoving", &WaypointPathMover::isMoving)
      .op("StartMove", &WaypointPathMover::StartMove)
      .op("Stop", &WaypointPathMover::Stop)
      .op("GoToWaypoint", &WaypointPathMover::GoToWaypoint)
      .op("Pause", &WaypointPathMover::Pause)
      .op("ChangeSpeed", &WaypointPathMover::ChangeSpeed);
}

int WaypointPathMover::waypointCount() const {
  if (const GameObject* holder = path.get()) return static_cast<int>(holder->children().size());
  return static_cast<int>(points.size());
}

glm::vec3 WaypointPathMover::waypointPosition(int waypoint) const {
  const auto index = static_cast<std::size_t>(waypoint - 1);
  if (const GameObject* holder = path.get()) return holder->children()[index]->transform().position();
  return points[index];
}

void WaypointPathMover::StartMove() {
  if (m_ended) {
    m_ended = false;
    currentWaypoint = 1;
  }
  isMoving = true;
  m_resumeAt = -1.0;
}

void WaypointPathMover::Stop() {
  isMoving = false;
  m_resumeAt = -1.0;
}

void WaypointPathMover::GoToWaypoint(int waypoint) {
  const int count = waypointCount();
  if (waypoint < 1 || waypoint > count) {
    scene().log().error("WaypointPathMover on \"" + gameObject().name() + "\": no waypoint " + std::to_string(waypoint) +
                        " (the path has " + std::to_string(count) + ")");
    return;
  }
  transform().setPosition(waypointPosition(waypoint));
  const bool last = waypoint == count;
  m_ended = last && !loop;
  currentWaypoint = last ? (loop ? 1 : count) : waypoint + 1;
  if (faceHeading && currentWaypoint != waypoint) turnTowards(waypointPosition(currentWaypoint) - waypointPosition(waypoint), 0.0f);
}

void WaypointPathMover::Pause(float seconds) {
  isMoving = false;
  m_resumeAt = scene().clock().time() + std::max(0.0f, seconds);
}

void WaypointPathMover::ChangeSpeed(float metresPerSecond) { speed = metresPerSecond; }

void WaypointPathMover::onFrame() {
  if (m_resumeAt >= 0.0 && scene().clock().time() + Clock::kTimeTolerance >= m_resumeAt) StartMove();
  const int count = waypointCount();
  if (!isMoving || m_ended || count == 0) return;
  const float dt = scene().clock().deltaTime();
  float timeLeft = dt;
  currentWaypoint = std::clamp(currentWaypoint, 1, count);
  glm::vec3 position = transform().position();
  glm::vec3 heading(0.0f);
  // Several waypoints may pass in one frame, each spending its share of the frame's time (an
  // event may change the speed on the way). A round of the whole path is the most one frame
  // takes, so a path whose waypoints all coincide cannot hold the frame.
  for (int passed = 0; timeLeft > 0.0f && speed > 0.0f && passed <= count && isMoving && !m_ended; ++passed) {
    const glm::vec3 toGoal = waypointPosition(currentWaypoint) - position;
    const float distance = glm::length(toGoal);
    const float reach = speed * timeLeft;
    if (distance > reach) {
      heading = toGoal;
      position += toGoal * (reach / distance);
      break;
    }
    if (distance > 0.0f) heading = toGoal;
    timeLeft -= distance / speed;
    transform().setPosition(position + toGoal);
    reached(currentWaypoint);
    // An event may have moved, stopped or re-pointed the mover.
    position = transform().position();
    if (waypointCount() != count) break;
  }
  transform().setPosition(position);
  if (faceHeading && glm::dot(heading, heading) > 1e-12f) turnTowards(heading, dt);
}

void WaypointPathMover::reached(int waypoint) {
  const int count = waypointCount();
  const bool last = waypoint == count;
  if (last && !loop) {
    m_ended = true;
    isMoving = false;
  } else {
    currentWaypoint = last ? 1 : waypoint + 1;
  }
  const std::string source = "WaypointPathMover on \"" + gameObject().name() + "\"";
  // Copies: a call may change the mover's settings.
  const std::vector<WaypointEvent> events = waypointEvents;
  for (const WaypointEvent& e : events)
    if (e.waypoint == waypoint) e.call.call(std::monostate{}, source + " waypoint " + std::to_string(waypoint), scene().log());
  if (last) {
    const std::vector<OperationCall> ends = pathEndEvents;
    for (const OperationCall& call : ends) call.call(std::monostate{}, source + " path end", scene().log());
  }
}

void WaypointPathMover::turnTowards(const glm::vec3& direction, float seconds) {
  const glm::quat goal = lookRotation(glm::normalize(direction));
  // A jump (no time) turns at once, as does a turn speed of 0 or less.
  transform().setRotation(seconds <= 0.0f ? goal : rotateTowards(transform().rotation(), goal, turnSpeed * seconds));
}

}  // namespace engine
