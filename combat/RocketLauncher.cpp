#include "combat/RocketLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/SceneMessages.h"

namespace combat {

void RocketLauncher::Fire() {
  const float now = float(scene().clock().time());
  const engine::GameObject* original = projectile.get();
  if (!(now > lastShot + reloadTime) || ammoCount <= 0 || !original) return;
  engine::GameObject& shot = scene().instantiate(*original, transform().position(), transform().rotation());
  if (auto* body = shot.getComponent<engine::Rigidbody>()) body->setVelocity(transform().forward() * initialSpeed);
  if (const engine::Collider* carrier = carrierCollider()) {
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(scene());
    for (const engine::Collider* own : shot.getComponents<engine::Collider>()) world.ignoreCollision(*own, *carrier);
  }
  lastShot = now;
  --ammoCount;
  // The rockets left, to the ammunition strip wherever its carrier keeps it.
  engine::GameObject* carrier = &gameObject();
  while (carrier->parent()) carrier = carrier->parent();
  foundation::send(*carrier, "UpdateRockets", ammoCount, foundation::Scope::Broadcast, foundation::Receiver::Optional);
}

const engine::Collider* RocketLauncher::carrierCollider() const {
  const engine::GameObject* carrier = parentObj_not_collider.get();
  return carrier ? carrier->getComponent<engine::Collider>() : nullptr;
}

const engine::Collider* RocketLauncher1::carrierCollider() const {
  const engine::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  return root->getComponent<engine::Collider>();
}

}  // namespace combat
