#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

/// An axis-aligned box in world space (metres).
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  /// The point of the box nearest to `point` (the point itself when it lies inside).
  glm::vec3 closestPoint(const glm::vec3& point) const;
  /// Grows the box to hold `other` too.
  void encapsulate(const Bounds& other);
};

/// The world box around the collider's shape where its Transform puts it now. A collider that
/// makes no shape (or is not in a live scene's world) gives an empty box at its object's position.
Bounds colliderBounds(const Collider& collider);
/// The box around every solid collider that belongs to the body; an empty box at the body's
/// object when it has none.
Bounds rigidbodyBounds(const Rigidbody& body);

}  // namespace engine
