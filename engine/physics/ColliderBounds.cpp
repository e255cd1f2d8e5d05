#include "engine/physics/ColliderBounds.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

glm::vec3 Bounds::closestPoint(const glm::vec3& point) const { return glm::clamp(point, min, max); }

void Bounds::encapsulate(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds colliderBounds(const Collider& collider) {
  const Transform& t = collider.transform();
  if (collider.gameObject().scene().isLive()) PhysicsWorld::of(collider.gameObject().scene()).flushChanges();
  const ColliderState* cs = PhysicsAccess::state(collider);
  if (!cs || !cs->shape) return {t.position(), t.position()};
  // The shape was built for the collider's scale and is centred on its own origin: placed where
  // the Transform and the collider's centre put it, as the world places stand-alone colliders.
  const glm::vec3 scale = t.lossyScale();
  const btTransform placed = toBt(t.position() + t.rotation() * (scale * collider.center()), t.rotation());
  btVector3 low, high;
  cs->shape->getAabb(placed, low, high);
  return {toGlm(low), toGlm(high)};
}

Bounds rigidbodyBounds(const Rigidbody& body) {
  if (body.gameObject().scene().isLive()) PhysicsWorld::of(body.gameObject().scene()).flushChanges();
  const BodyState* s = PhysicsAccess::state(body);
  const glm::vec3 at = body.transform().position();
  if (!s || s->colliders.empty()) return {at, at};
  Bounds out = colliderBounds(*s->colliders.front());
  for (std::size_t i = 1; i < s->colliders.size(); ++i) out.encapsulate(colliderBounds(*s->colliders[i]));
  return out;
}

}  // namespace engine
