#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;

/// One point where two colliders touch: world position (metres), unit normal pointing from the
/// other collider towards the one receiving the event, and separation (metres, negative when
/// they overlap).
struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float separation = 0.0f;
};

/// What a collision event tells the receiving side about the other one. The pointers are valid
/// during the callback only.
struct Collision {
  Collider* collider = nullptr;    ///< the other collider
  Rigidbody* rigidbody = nullptr;  ///< the other collider's body, or nullptr when static
  std::vector<ContactPoint> contacts;
  /// Velocity of the other side relative to the receiving side (m/s), as both moved at the start
  /// of the step in which the event arose; |relativeVelocity| is the impact speed on enter.
  glm::vec3 relativeVelocity{0.0f};

  /// The object of the other collider.
  GameObject& gameObject() const { return collider->gameObject(); }
};

}  // namespace engine
