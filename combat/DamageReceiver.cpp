/*
 * Takes a prop from its last hit to its wreck in steps: ApplyDamage starts the fire and the burn
 * sequence, burn waits and calls DelayedDetonate, and that broadcasts the message that Detonate
 * answers. Detonate can also be called on its own and then skips the fire and the delay.
 */
#include "combat/DamageReceiver.h"

#include "combat/HitPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/SceneMessages.h"

namespace combat {

void DamageReceiver::ApplyDamage(float damage) {
  if (!takeDamage(hitPoints, damage)) return;
  if (auto* fire = gameObject().getComponentInChildren<engine::ParticleSystem>()) fire->play();
  startSequence(burn());
}

engine::Sequence DamageReceiver::burn() {
  co_await engine::wait(detonationDelay);
  DelayedDetonate();
}

void DamageReceiver::DelayedDetonate() {
  // Sent as a message and not called directly, so receivers on child objects go off as well.
  foundation::send(gameObject(), "Detonate", {}, foundation::Scope::Broadcast, foundation::Receiver::Optional);
}

void DamageReceiver::Detonate() {
  // Several receivers below one prop all hear the broadcast; the prop explodes once.
  if (gameObject().isDestroyed()) return;
  engine::Scene& s = scene();
  const glm::vec3 at = transform().position();
  const glm::quat turn = transform().rotation();
  // The smoke stays where the prop was and dies down there.
  if (auto* smoke = gameObject().getComponentInChildren<engine::ParticleSystem>()) {
    smoke->stop();
    // Only an emitter on a child object can be detached; one on the prop itself goes with the
    // prop.
    if (&smoke->gameObject() != &gameObject()) smoke->gameObject().setParent(nullptr, true);
  }
  gameObject().destroy();
  if (const engine::GameObject* blast = explosion.get()) s.instantiate(*blast, at, turn);
  if (const engine::GameObject* wreck = deadReplacement.get()) {
    engine::GameObject& made = s.instantiate(*wreck, at, turn);
    const auto* body = gameObject().getComponent<engine::Rigidbody>();
    // The motion is passed on only if both prop and wreck have a rigid body; otherwise the wreck
    // keeps the motion it was made with.
    if (auto* madeBody = made.getComponent<engine::Rigidbody>(); body && madeBody) {
      madeBody->setVelocity(body->velocity());
      madeBody->setAngularVelocity(body->angularVelocity());
    }
  }
}

}  // namespace combat
