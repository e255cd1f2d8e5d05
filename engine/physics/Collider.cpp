#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger), center(other.center) {}

Collider::~Collider() = default;

void Collider::onEnable() { addCollider(PhysicsWorld::of(scene()), *this); }

void Collider::onDisable() {
  if (m_state) removeCollider(*m_state->world, *this);
}

void Collider::setTrigger(bool trigger) {
  isTrigger = trigger;
  // The attachment is worked out again before the next step or query.
  if (m_state) m_state->world->state().attachmentsDirty = true;
}

Rigidbody* Collider::attachedRigidbody() const { return m_state ? m_state->body : nullptr; }

}  // namespace engine
