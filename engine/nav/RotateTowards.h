#pragma once

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {

/// `from` turned towards `to` by at most `maxDegrees` (all the way when that is enough, or when
/// `maxDegrees` is not positive: an unlimited turn rate).
inline glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(from, to)))));
  if (maxDegrees <= 0.0f || angle <= maxDegrees) return to;
  return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
