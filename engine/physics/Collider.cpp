#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::Collider(const Collider& other)
    : Behaviour(other), m_isTrigger(other.m_isTrigger), m_center(other.m_center) {}

Collider::~Collider() = default;

void Collider::onEnable() { addCollider(PhysicsWorld::of(scene()), *this); }

void Collider::onDisable() {
  if (m_state) removeCollider(*m_state->world, *this);
}

void Collider::setTrigger(bool trigger) { change(m_isTrigger, trigger); }

void Collider::setCenter(const glm::vec3& center) { change(m_center, center); }

void Collider::settingsChanged() {
  ++m_revision;
  if (!m_state) return;
  queueChanged(*m_state);
  // A trigger is never part of a body: the attachment is worked out again before the next step
  // or query.
  if (m_isTrigger != m_state->trigger) queueAttach(*m_state);
}

Rigidbody* Collider::attachedRigidbody() const { return m_state ? m_state->body : nullptr; }

}  // namespace engine
