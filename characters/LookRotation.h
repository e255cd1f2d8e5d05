#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace characters {

/// The rotation whose forward axis is `forward` (unit length) with world up above it, as
/// Transform::lookAt turns an object.
inline glm::quat lookRotation(glm::vec3 forward) {
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  if (glm::dot(right, right) < 1e-12f) right = glm::vec3(1, 0, 0);
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace characters
