/*
 * Applies a blast once at the start and then may run a particle emitter for a while. The blast
 * collects the colliders within explosionRadius, and m_style.targets decides which of them are
 * hurt, pushed or both. The hurt and push methods work on single colliders, while hurtAndPushBody
 * treats a rigid body as a whole. Damage goes out as messages, so an explosion needs to know
 * nothing of the classes it hits.
 */
#include "combat/Explosion.h"

#include <glm/geometric.hpp>

#include "combat/ExplosionRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBounds.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/SceneMessages.h"

namespace combat {

std::uint32_t Explosion::affectedLayers() const { return engine::kAllLayers; }

void Explosion::onStart() {
  gameObject().destroy(explosionTimeout);
  startSequence(blast());
}

engine::Sequence Explosion::blast() {
  engine::Scene& s = scene();
  const glm::vec3 centre = transform().position();
  const std::vector<engine::Collider*> found = engine::overlapSphere(s, centre, explosionRadius, affectedLayers());
  switch (m_style.targets) {
    case Targets::Nobody:
      // Nobody refers to damage only; bodies in range are still pushed.
      for (engine::Collider* c : found) push(*c);
      break;
    case Targets::RigidbodiesOnly:
      for (engine::Collider* c : found)
        if (engine::Rigidbody* body = c->attachedRigidbody()) hurtAndPushBody(*body);
      break;
    case Targets::Everything:
      // Every hurt first: a receiver that dies of it may leave a wreck, which the second look
      // around then pushes too.
      for (engine::Collider* c : found) hurt(*c);
      for (engine::Collider* c : engine::overlapSphere(s, centre, explosionRadius, affectedLayers())) push(*c);
      break;
    case Targets::NotZombies:
    case Targets::InLayers:
      for (engine::Collider* c : found) {
        // The name test applies to NotZombies alone. An object called "Zomby_2" is then pushed but
        // not hurt, whereas under InLayers it gets both.
        if (m_style.targets != Targets::NotZombies || c->gameObject().name().find("Zomby") == std::string::npos) hurt(*c);
        push(*c);
      }
      break;
  }

  auto* emitter = m_style.emissionSeconds > 0.0f ? gameObject().getComponent<engine::ParticleSystem>() : nullptr;
  // With no emission time or no emitter, the sequence ends here and the object just waits for its
  // timed removal.
  if (!emitter) co_return;
  emitter->play();
  co_await engine::wait(m_style.emissionSeconds);
  emitter->stop();
}

void Explosion::hurt(engine::Collider& collider) const {
  const glm::vec3 centre = transform().position();
  // Distance is taken to the nearest point of the bounds, not to the object's origin. With the
  // centre at x = 0 and a box from x = 2 to 6 straight ahead, it is 2 and not 4.
  const float distance = glm::distance(engine::colliderBounds(collider).closestPoint(centre), centre);
  const float damage = damageByDistance(distance, explosionRadius, this->explosionDamage);
  static constexpr engine::OperationName kGetHit("GetHit"), kApplyDamage("ApplyDamage");
  // Sent upwards, so a collider on a child object reaches a receiver on its parent.
  foundation::send(collider.gameObject(), m_style.message == Message::GetHit ? kGetHit : kApplyDamage, damage,
                   foundation::Scope::Upwards, foundation::Receiver::Optional);
}

void Explosion::push(engine::Collider& collider) const {
  engine::Rigidbody* body = collider.attachedRigidbody();
  if (!body) return;
  const ExplosionPush p = explosionPush(engine::colliderBounds(collider), transform().position(), explosionPower,
                                        explosionRadius, kUpwardsModifier);
  if (p.vector != glm::vec3(0.0f)) body->addForceAtPosition(p.vector, p.point, m_style.push);
}

void Explosion::hurtAndPushBody(engine::Rigidbody& body) const {
  const glm::vec3 centre = transform().position();
  // One box around the whole body is used, so the result does not depend on which of its colliders
  // was found.
  const engine::Bounds box = engine::rigidbodyBounds(body);
  const ExplosionPush p = explosionPush(box, centre, explosionPower, explosionRadius, kUpwardsModifier);
  if (p.vector != glm::vec3(0.0f)) body.addForceAtPosition(p.vector, p.point, m_style.push);
  // The point where the push acts also serves as the point from which the damage distance is
  // measured.
  const float damage = damageByDistance(glm::distance(p.point, centre), explosionRadius, explosionDamage);
  foundation::send(body.gameObject(), "ApplyDamage", damage, foundation::Scope::Upwards, foundation::Receiver::Optional);
}

}  // namespace combat
