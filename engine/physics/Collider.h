#pragma once

#include <cstdint>
#include <memory>
#include <utility>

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
/// The settings are set through setters, which count a revision: before each physics step the
/// world looks again only at colliders whose revision or Transform changed.
class Collider : public Behaviour {
public:
  ~Collider() override;
  bool isTrigger() const { return m_isTrigger; }
  /// Switches between solid and trigger at once (the next step or query sees it).
  void setTrigger(bool trigger);
  /// Local offset of the shape, metres before scaling.
  const glm::vec3& center() const { return m_center; }
  void setCenter(const glm::vec3& center);
  /// The Rigidbody this collider belongs to, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;
  /// Grows with every change of a setting; unchanged, the shape made from them stands.
  std::uint32_t settingsRevision() const { return m_revision; }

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
  /// Every setter calls this after changing a setting (scene files and scenarios too, through
  /// the class's fields).
  void settingsChanged();
  /// Sets one setting and counts the change.
  template <class V>
  void change(V& setting, V value) {
    setting = std::move(value);
    settingsChanged();
  }
  /// Registers the settings every collider has; for T::describe.
  template <class T>
  static void describeCommon(ClassBuilder<T>& c);
  /// Whether the shape may become part of a Rigidbody's shape (only convex shapes may move with
  /// a dynamic body); the others stay objects of their own that follow their Transform.
  virtual bool canJoinBody() const { return true; }

private:
  friend struct PhysicsAccess;
  std::unique_ptr<ColliderState> m_state;
  bool m_isTrigger = false;
  glm::vec3 m_center{0.0f};
  std::uint32_t m_revision = 0;
};

}  // namespace engine
