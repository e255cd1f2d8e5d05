#include "characters/AutoWayPoint.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"

namespace characters {

namespace {

constexpr float kFarthestNode = 175.0f;

// Every node of a scene, shared by its nodes.
struct WaypointList {
  std::vector<engine::ObjectHandle> waypoints;
};

void collect(engine::GameObject& object, std::vector<engine::ObjectHandle>& out) {
  if (object.getComponent<AutoWayPoint>()) out.push_back(object.handle());
  for (engine::GameObject* child : object.children()) collect(*child, out);
}

AutoWayPoint* nodeOf(const engine::ObjectHandle& handle) {
  engine::GameObject* object = handle.get();
  return object && object->activeInHierarchy() ? object->getComponent<AutoWayPoint>() : nullptr;
}

}  // namespace

void AutoWayPoint::describe(engine::ClassBuilder<AutoWayPoint>& c) {
  c.field("connected", &AutoWayPoint::connected);
  c.op("RebuildWaypointList", &AutoWayPoint::RebuildWaypointList);
  c.op("RecalculateConnectedWaypoints", &AutoWayPoint::RecalculateConnectedWaypoints);
  c.op("UpdateWaypoints", &AutoWayPoint::UpdateWaypoints);
}

void AutoWayPoint::RebuildWaypointList() {
  std::vector<engine::ObjectHandle>& all = scene().extension<WaypointList>().waypoints;
  all.clear();
  for (engine::GameObject* root : scene().roots()) collect(*root, all);
  for (const engine::ObjectHandle& node : all)
    if (AutoWayPoint* w = nodeOf(node)) w->RecalculateConnectedWaypoints();
}

void AutoWayPoint::RecalculateConnectedWaypoints() {
  connected.clear();
  const glm::vec3 from = transform().position();
  for (const engine::ObjectHandle& node : scene().extension<WaypointList>().waypoints) {
    const AutoWayPoint* other = nodeOf(node);
    if (!other || other == this) continue;
    const glm::vec3 line = other->transform().position() - from;
    const float length = glm::length(line);
    // The capsule between the two nodes, as a sphere swept from one to the other.
    if (!engine::sphereCast(scene(), from, kLineOfSightCapsuleRadius, line, length)) connected.push_back(node);
  }
}

AutoWayPoint* AutoWayPoint::FindClosest(engine::Scene& scene, glm::vec3 position) {
  std::vector<engine::ObjectHandle>& all = scene.extension<WaypointList>().waypoints;
  // A gunner may start before the nodes have listed themselves.
  if (all.empty())
    for (engine::GameObject* root : scene.roots()) collect(*root, all);
  AutoWayPoint* closest = nullptr;
  float nearest = kFarthestNode;
  for (const engine::ObjectHandle& node : all) {
    AutoWayPoint* w = nodeOf(node);
    if (!w) continue;
    const float d = glm::distance(position, w->transform().position());
    if (d < nearest) {
      nearest = d;
      closest = w;
    }
  }
  return closest;
}

}  // namespace characters
