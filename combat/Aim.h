#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace combat {

/// The rotation whose forward axis (+Z) points along `direction` with its up axis as near world
/// up as can be; the identity for a zero direction.
glm::quat lookRotation(const glm::vec3& direction);

/// Angle between two directions in degrees (0 to 180); 0 when either is zero.
float angleBetween(const glm::vec3& a, const glm::vec3& b);

}  // namespace combat
