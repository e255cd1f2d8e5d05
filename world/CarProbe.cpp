#include "world/CarProbe.h"

#include <algorithm>
#include <span>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace world {

namespace {
// The strip is swept by a thin capsule whose lower end clears the road by 3 cm.
constexpr float kProbeRadius = 0.03f;
constexpr float kRoadClearance = 0.03f;
}  // namespace

std::optional<engine::RaycastHit> probeLine(engine::Scene& scene, const engine::Transform& car,
                                            const engine::ObjectHandle& start, const engine::ObjectHandle& finish,
                                            float halfWidth) {
  const engine::GameObject* from = start.get();
  const engine::GameObject* to = finish.get();
  if (!from || !to) return std::nullopt;
  const glm::vec3 top = from->transform().position();
  const glm::vec3 reach = to->transform().position() - top;
  const float length = glm::length(reach);
  if (length <= 0.0f) return std::nullopt;
  const glm::vec3 up = car.up();
  const float height = glm::dot(top - car.position(), up);
  const glm::vec3 bottom = top - up * std::max(0.0f, height - (kRoadClearance + kProbeRadius));
  // The centre line, then both corners when the car has a width: the nearest hit of the three.
  const glm::vec3 side = car.right() * halfWidth;
  const glm::vec3 strips[] = {glm::vec3(0.0f), -side, side};
  return engine::capsuleCastNearest(scene, bottom, top, kProbeRadius, std::span(strips, halfWidth > 0.0f ? 3 : 1),
                                    reach / length, length, engine::kDefaultRaycastLayers,
                                    engine::QueryTriggers::Ignore);
}

}  // namespace world
