#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

class btCollisionShape;

namespace engine {

template <class T>
class ClassBuilder;
class Rigidbody;
struct ColliderState;

/// A collision volume on its object. A solid collider under a Rigidbody (on its object or on a
/// child without a Rigidbody of its own) is part of that body; otherwise it is static. Triggers
/// never push: they report overlaps (onTrigger…) with colliders of bodies. Scale comes from the
/// object's Transform; center is in the object's local space (metres, before scaling). Disabling
/// the collider or deactivating its object takes it out of the world and ends its contacts.
/// isTrigger, center and the sizes are re-read before every physics step.
class Collider : public Behaviour {
public:
  bool isTrigger = false;
  glm::vec3 center{0.0f};  ///< local offset of the shape, metres before scaling

  ~Collider() override;
  /// Switches between solid and trigger at once (the next step sees it).
  void setTrigger(bool trigger);
  /// The Rigidbody this collider belongs to, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

protected:
  Collider();
  Collider(const Collider& other);  ///< copies the settings; the copy gets its own Bullet objects
  void onEnable() override;
  void onDisable() override;
  /// The Bullet shape for a world scale, centred on the shape's own origin; nullptr when the
  /// settings make no valid shape (the collider then takes no part).
  virtual std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const = 0;
  /// Volume in m³ at a world scale, for spreading a body's mass over its colliders.
  virtual float volume(const glm::vec3& scale) const = 0;
  /// Mixes the shape settings into a number that changes when they change.
  virtual std::size_t settingsHash() const = 0;
  /// Whether the shape may become part of a Rigidbody's shape (only convex shapes may move with
  /// a dynamic body); the others stay objects of their own that follow their Transform.
  virtual bool canJoinBody() const { return true; }

private:
  friend struct PhysicsAccess;
  std::unique_ptr<ColliderState> m_state;
};

}  // namespace engine
