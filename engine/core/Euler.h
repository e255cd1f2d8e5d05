#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Rotation for Euler angles in degrees: about Z by z, then about X by x, then about Y by y
/// (the quaternion product qy * qx * qz).
glm::quat eulerToQuat(const glm::vec3& degrees);

/// Euler angles in degrees of a rotation, each in [0, 360); the inverse of eulerToQuat. At the poles
/// (x = 90 or 270) the whole turn about the vertical is reported in y and z is 0.
glm::vec3 quatToEuler(const glm::quat& rotation);

/// An angle in degrees brought into [0, 360).
float wrapDegrees(float degrees);

}  // namespace engine
