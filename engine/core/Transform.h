#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectWatcher.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

/// Position, rotation and scale of an object, local to its parent and in world space. Axes: +X
/// right, +Y up, +Z forward; Euler angles in degrees as eulerToQuat defines them.
class Transform {
public:
  explicit Transform(GameObject& owner) : m_owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const glm::vec3& localPosition() const { return m_localPosition; }
  const glm::quat& localRotation() const { return m_localRotation; }
  const glm::vec3& localScale() const { return m_localScale; }
  void setLocalPosition(const glm::vec3& p) {
    m_localPosition = p;
    invalidate();
  }
  void setLocalRotation(const glm::quat& q);
  void setLocalScale(const glm::vec3& s) {
    m_localScale = s;
    invalidate();
  }
  /// Local Euler angles in degrees, each in [0, 360).
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  /// World position in metres.
  glm::vec3 position() const;
  void setPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void setRotation(const glm::quat& world);
  /// World Euler angles in degrees, each in [0, 360).
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  /// The product of the scales from the root down (exact without rotated non-uniform scales).
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  /// A point given in this object's local space, in world space (and back).
  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
  /// A direction rotated from local to world space (and back); length and scale are kept.
  glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 inverseTransformDirection(const glm::vec3& world) const { return glm::inverse(rotation()) * world; }

  /// Moves by `offset` given in world axes or in this object's own axes.
  void translate(const glm::vec3& offset, Space space = Space::Self);
  /// Turns by Euler angles in degrees about the world axes or this object's own axes.
  void rotate(const glm::vec3& degrees, Space space = Space::Self);
  /// Turns so that forward points at `target` with up as close to `worldUp` as possible.
  void lookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  /// Local-to-world matrix (translation, rotation, scale).
  glm::mat4 localToWorldMatrix() const;

  /// Asks the processor to bring in what a write of the local pose touches, so that writes to
  /// many transforms lying apart in memory (the joints of a crowd of bodies) wait for their
  /// loads together rather than one after another.
  void prefetchForWrite() const {
    __builtin_prefetch(&m_changes, 1);
    __builtin_prefetch(reinterpret_cast<const char*>(&m_localRotation) + sizeof(m_localRotation) - 1, 1);
  }

  /// Grows whenever the world pose or scale may have changed (a write to this transform or an
  /// ancestor, or a new parent), so observers can skip transforms that stood still.
  std::uint32_t changeCount() const { return m_changes; }

private:
  friend class GameObject;
  const Transform* parent() const;
  void tellWatchers(ObjectChange change) const {
    for (ObjectWatcher* w = m_watchers; w; w = w->m_nextWatcher) w->objectChanged(change);
  }
  // Marks the cached world pose of this transform and its descendants stale, and tells their
  // objects' watchers. A stale transform has only stale descendants (a descendant's pose is
  // computed through its ancestors), so the walk stops at one that is stale already.
  void invalidate();
  void updateWorld() const;

  // What a write of the local pose touches comes first and together (an animated body writes
  // each of its joints every frame): it mostly shares one cache line.
  GameObject& m_owner;
  std::uint32_t m_changes = 0;
  mutable bool m_worldValid = false;
  // The object's watchers (see GameObject::addWatcher), listed through ObjectWatcher: every
  // write of a pose reads the list.
  ObjectWatcher* m_watchers = nullptr;
  glm::vec3 m_localPosition{0.0f};
  glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_localScale{1.0f};
  mutable glm::vec3 m_worldPosition{0.0f};
  mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 m_worldScale{1.0f};
};

}  // namespace engine
