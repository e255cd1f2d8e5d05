#include "engine/core/Euler.h"

#include <cmath>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

glm::quat eulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

float wrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // fmod of a tiny negative number can round up to exactly 360; adding 0 turns -0 into 0.
  return d >= 360.0f ? 0.0f : d + 0.0f;
}

glm::vec3 quatToEuler(const glm::quat& rotation) {
  // With R = Ry Rx Rz: R*(0,0,1) = (cos x sin y, -sin x, cos x cos y), and the Y components of
  // R*(1,0,0) and R*(0,1,0) are sin z cos x and cos z cos x.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  auto at = [&](int row, int col) { return m[col][row]; };
  // atan2 keeps x accurate near the poles, where asin loses digits.
  const float cosX = std::sqrt(at(0, 2) * at(0, 2) + at(2, 2) * at(2, 2));
  const float x = std::atan2(-at(1, 2), cosX);
  float y;
  float z;
  if (cosX > 1e-6f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Gimbal lock: Y and Z turn about the same axis; report it all as Y.
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0.0f;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

}  // namespace engine
