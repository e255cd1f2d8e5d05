#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/ColliderBounds.h"

namespace combat {

/// Damage of a blast `distance` metres from its centre: the full `maxDamage` at the centre,
/// falling linearly to 0 at `radius` and beyond. A radius of 0 or less hurts only at the centre.
float damageByDistance(float distance, float radius, float maxDamage);

/// A push of a blast on one target: `vector` (newtons or newton-seconds, by the caller's force
/// mode) applied at `point` (world metres). A zero vector means no push.
struct ExplosionPush {
  glm::vec3 vector{0.0f};
  glm::vec3 point{0.0f};
};

/// The push of a blast of `power` at `centre` on a target whose box is `target`: applied at the
/// box's point nearest the centre, `power` at the centre falling linearly to 0 at `radius`
/// (a radius of 0 or less: full power at any distance). It points from the centre lowered by
/// `upwardsModifier` metres to that point, so a positive modifier lifts what it pushes; a target
/// with the (lowered) centre on its surface is pushed straight up.
ExplosionPush explosionPush(const engine::Bounds& target, const glm::vec3& centre, float power, float radius,
                            float upwardsModifier);

}  // namespace combat
