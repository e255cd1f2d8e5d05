#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace world {

/// The rotation whose forward axis points along `direction` with world up kept above (as
/// Transform::lookAt); no turn at all for a zero direction or one straight up or down.
inline glm::quat lookRotation(glm::vec3 direction) {
  const float length = glm::length(direction);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 forward = direction / length;
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  if (glm::dot(right, right) < 1e-12f) return glm::quat(1, 0, 0, 0);
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace world
