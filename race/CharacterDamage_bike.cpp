/*
 * Makes the player pay when a certain object is destroyed. ApplyDamage lowers hitPoints and calls
 * Detonate once they run out; Detonate can also be called directly as an operation. The sound, the
 * replacements and the messages to the drone all come before the object itself is destroyed.
 */
#include "race/CharacterDamage_bike.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/SceneMessages.h"

namespace race {

using B = CharacterDamage_bike;
using foundation::Receiver;
using foundation::Scope;

void CharacterDamage_bike::describe(engine::ClassBuilder<CharacterDamage_bike>& c) {
  c.field("hitPoints", &B::hitPoints).field("deadReplacement", &B::deadReplacement);
  c.field("PickUpBonus", &B::PickUpBonus).field("dieSound", &B::dieSound).field("ObjDrone", &B::ObjDrone);
  c.op("ApplyDamage", &B::ApplyDamage).op("Detonate", &B::Detonate).op("Impulse", &B::Impulse);
}

void CharacterDamage_bike::onStart() { ObjDrone = scene().find("Drone"); }

void CharacterDamage_bike::ApplyDamage(float damage) {
  // Blows after the health has run out are ignored. From 100, blows of 60 and 50 leave 40 and then
  // -10, and the second one calls Detonate.
  if (hitPoints <= 0.0f) return;
  hitPoints -= damage;
  if (hitPoints <= 0.0f) Detonate();
}

void CharacterDamage_bike::Detonate() {
  // Destroyed once: a second blow in the same frame finds it already gone.
  if (gameObject().isDestroyed()) return;
  const glm::vec3 position = transform().position();
  const glm::quat rotation = transform().rotation();
  if (!dieSound.empty()) engine::AudioSource::playClipAtPoint(scene(), dieSound, position);
  // Both are made at the same place and rotation; an unset prefab is skipped.
  for (const engine::Prefab* made : {&deadReplacement, &PickUpBonus})
    if (const engine::GameObject* original = made->get()) scene().instantiate(*original, position, rotation);
  // The player may have been made after this object started.
  if (!ObjDrone) ObjDrone = scene().find("Drone");
  // With no drone in the scene, the cost and the failure message are skipped, but the object still
  // goes.
  if (engine::GameObject* drone = ObjDrone.get()) {
    foundation::send(*drone, "AplyGuiScore", -100, Scope::Broadcast, Receiver::Required);
    foundation::send(*drone, "FieldMission", std::string_view("You dropped out of the race!"), Scope::Broadcast,
                     Receiver::Required);
  }
  gameObject().destroy();
}

void CharacterDamage_bike::Impulse(glm::vec3) {}

}  // namespace race
