#include "world/CarProbe.h"

#include <algorithm>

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
  const float sides[] = {0.0f, -halfWidth, halfWidth};
  const int strips = halfWidth > 0.0f ? 3 : 1;
  std::optional<engine::RaycastHit> nearest;
  for (int i = 0; i < strips; ++i) {
    const glm::vec3 shift = car.right() * sides[i];
    auto hit = engine::capsuleCast(scene, bottom + shift, top + shift, kProbeRadius, reach / length, length,
                                   engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

}  // namespace world
