/*
 * Makes its collider a trigger on waking, then hurts a player or destroys anything else that
 * enters.
 */
#include "combat/InstantDeathCollider.h"

#include "combat/FPSPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace combat {

void InstantDeathCollider::onAwake() {
  engine::Collider* zone = gameObject().getComponent<engine::Collider>();
  if (!zone) zone = &gameObject().addComponent<engine::BoxCollider>();
  zone->setTrigger(true);
}

void InstantDeathCollider::onTriggerEnter(engine::Collider& other) {
  // The player is sought only on the collider's own object, before the removal that would
  // otherwise destroy it.
  if (auto* player = other.gameObject().getComponent<FPSPlayer>()) {
    player->ApplyDamage(kPlayerDamage);
    return;
  }
  engine::Rigidbody* body = other.attachedRigidbody();
  (body ? body->gameObject() : other.gameObject()).destroy();
}

}  // namespace combat
