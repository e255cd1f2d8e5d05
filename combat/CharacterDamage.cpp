/*
 * Turns damage messages into an alarm and a death. ApplyDamage and GetHit lower the hit points,
 * may start the alarm sequence and call die on the killing hit, while Detonate goes to die
 * directly. The alarm and die share tempAlarm, so whichever comes first removes the sound.
 * TimeOuted is the lock that keeps a single alarm running.
 */
#include "combat/CharacterDamage.h"

#include "combat/HitPoints.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/SceneMessages.h"

namespace combat {

using C = CharacterDamage;

void CharacterDamage::describe(engine::ClassBuilder<CharacterDamage>& c) {
  c.field("hitPoints", &C::hitPoints).field("deadReplacement", &C::deadReplacement).field("PickUpBonus", &C::PickUpBonus);
  c.field("RingFX", &C::RingFX).field("SmokeFX", &C::SmokeFX).field("pRot", &C::pRot).field("ifAlarm", &C::ifAlarm);
  c.field("TimeOutAlarm", &C::TimeOutAlarm).field("TimeOuted", &C::TimeOuted).field("AlarmSoundInst", &C::AlarmSoundInst);
  c.field("objAlarm", &C::objAlarm).field("tempAlarm", &C::tempAlarm);
  c.op("ApplyDamage", &C::ApplyDamage).op("GetHit", &C::GetHit).op("Detonate", &C::Detonate).op("Impulse", &C::Impulse);
}

void CharacterDamage::onStart() {
  // Lights left active in the scene are switched off, so that only an alarm turns them on.
  if (ifAlarm && TimeOuted)
    if (engine::GameObject* lights = objAlarm.get()) lights->setActive(false);
}

void CharacterDamage::ApplyDamage(float damage) {
  // This also keeps hits on a dead person from raising the alarm or running die again.
  if (hitPoints <= 0.0f) return;
  const bool killed = takeDamage(hitPoints, damage);
  if (ifAlarm && TimeOuted) startSequence(alarm());
  if (killed) die();
}

void CharacterDamage::GetHit(float damage) { ApplyDamage(damage); }

void CharacterDamage::Detonate() {
  // Hit points are not looked at here, so a person at full health dies too. The check makes a
  // repeated message harmless once the object is destroyed.
  if (!gameObject().isDestroyed()) die();
}

void CharacterDamage::Impulse(glm::vec3) {}

engine::Sequence CharacterDamage::alarm() {
  // Cleared before the first wait, so hits during the short random delay do not start a second
  // alarm.
  TimeOuted = false;
  co_await engine::wait(scene().random().range(0.25f, 0.5f));
  engine::GameObject* lights = objAlarm.get();
  engine::Animation* blink = lights ? lights->getComponent<engine::Animation>() : nullptr;
  if (lights) lights->setActive(true);
  if (blink) blink->play(blink->clip);
  if (const engine::GameObject* sound = AlarmSoundInst.get())
    tempAlarm = scene().instantiate(*sound, transform().position(), transform().rotation()).handle();
  co_await engine::wait(double(TimeOutAlarm));
  // The sound is looked up again through its handle, since it may have been destroyed during the
  // wait.
  if (engine::GameObject* sound = tempAlarm.get()) sound->destroy();
  if (blink) blink->stop();
  if (lights) lights->setActive(false);
  TimeOuted = true;
}

void CharacterDamage::die() {
  engine::Scene& s = scene();
  const glm::vec3 at = transform().position();
  const glm::quat turn = transform().rotation();
  // The alarm sound was made as an object of its own, so destroying the person does not cover it.
  if (engine::GameObject* sound = tempAlarm.get()) sound->destroy();
  gameObject().destroy();
  for (const engine::Prefab* made : {&PickUpBonus, &deadReplacement})
    if (const engine::GameObject* original = made->get()) s.instantiate(*original, at, turn);
  // The effects take the fixed pRot, so they look the same whichever way the person was facing.
  for (const engine::Prefab* effect : {&RingFX, &SmokeFX})
    if (const engine::GameObject* original = effect->get()) s.instantiate(*original, at, pRot);
  foundation::sendTo(s, "Drone", "AplyScoreName", std::string_view("Attack Human! "), foundation::Scope::Object,
                     foundation::Receiver::Optional);
  foundation::sendTo(s, "Drone", "AplyGuiScore", -1, foundation::Scope::Object, foundation::Receiver::Optional);
}

}  // namespace combat
