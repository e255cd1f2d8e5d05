#include "combat/Aim.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace combat {

glm::quat lookRotation(const glm::vec3& direction) {
  if (glm::dot(direction, direction) < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 f = glm::normalize(direction);
  glm::vec3 r = glm::cross(glm::vec3(0, 1, 0), f);
  if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);  // straight up or down: keep +X as right
  r = glm::normalize(r);
  // Columns are the world images of local right, up and forward.
  return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

float angleBetween(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return 0.0f;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

}  // namespace combat
