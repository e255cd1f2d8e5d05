/*
 * Stateless falloff arithmetic for blasts: damage takes a distance already measured, while the
 * push measures its own to the target's box.
 */
#include "combat/ExplosionRules.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace combat {

float damageByDistance(float distance, float radius, float maxDamage) {
  if (!(radius > 0.0f)) return distance <= 0.0f ? maxDamage : 0.0f;
  // At 2 m of a 5 m radius, 100 damage becomes (1 - 0.4) * 100 = 60.
  return (1.0f - std::clamp(distance / radius, 0.0f, 1.0f)) * maxDamage;
}

ExplosionPush explosionPush(const engine::Bounds& target, const glm::vec3& centre, float power, float radius,
                            float upwardsModifier) {
  ExplosionPush push;
  push.point = target.closestPoint(centre);
  const float distance = glm::distance(push.point, centre);
  const float falloff = radius > 0.0f ? 1.0f - std::clamp(distance / radius, 0.0f, 1.0f) : 1.0f;
  if (falloff <= 0.0f) return push;
  // A point 4 m sideways with a modifier of 3 gives (4, 3, 0), so the direction is (0.8, 0.6, 0).
  const glm::vec3 away = push.point - (centre - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float length = glm::length(away);
  const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
  push.vector = direction * (power * falloff);
  return push;
}

}  // namespace combat
