/*
 * Takes damage and, on death, swaps the object for its replacement. The poseReplacement hook lets
 * a derived class adjust the new object.
 */
#include "combat/CharacterDamage_Respawn.h"

#include "combat/HitPoints.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace combat {

void CharacterDamage_Respawn::describe(engine::ClassBuilder<CharacterDamage_Respawn>& c) {
  describeAs(c);
  // Added here and not in describeAs, so a class that calls only describeAs does not offer
  // Impulse.
  c.op("Impulse", &CharacterDamage_Respawn::Impulse);
}

void CharacterDamage_Respawn::ApplyDamage(float damage) {
  if (takeDamage(hitPoints, damage)) die();
}

void CharacterDamage_Respawn::Detonate() {
  if (!gameObject().isDestroyed()) die();
}

void CharacterDamage_Respawn::Impulse(glm::vec3) {}

void CharacterDamage_Respawn::die() {
  engine::Scene& s = scene();
  const glm::vec3 at = transform().position();
  gameObject().destroy();
  if (!dieSound.empty()) engine::AudioSource::playClipAtPoint(s, dieSound, at);
  // The rotation, and the pose an override may copy, are read after destroy(), so the object must
  // stay readable until die returns.
  if (const engine::GameObject* original = deadReplacement.get())
    poseReplacement(s.instantiate(*original, at, transform().rotation()));
}

}  // namespace combat
