#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat {

/// A simple character's hit points: on death it gives way to `deadReplacement` with its dying
/// sound.
class CharacterDamage_Respawn : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CharacterDamage_Respawn>& c);

  float hitPoints = 100.0f;
  engine::Prefab deadReplacement;  ///< made where it died (a ragdoll, a corpse)
  std::string dieSound;            ///< clip played where it died

  /// Subtracts `damage` hit points (ignored once dead); dies at 0 or below.
  void ApplyDamage(float damage);
  /// Dies now.
  void Detonate();
  /// A push on the body; the character takes no notice.
  void Impulse(glm::vec3 force);

protected:
  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c);
  /// The replacement just made in place of this object; the plain character leaves it as made.
  virtual void poseReplacement(engine::GameObject&) {}

private:
  void die();
};

template <class T>
void CharacterDamage_Respawn::describeAs(engine::ClassBuilder<T>& c) {
  using B = CharacterDamage_Respawn;
  c.field("hitPoints", static_cast<float T::*>(&B::hitPoints));
  c.field("deadReplacement", static_cast<engine::Prefab T::*>(&B::deadReplacement));
  c.field("dieSound", static_cast<std::string T::*>(&B::dieSound));
  c.op("ApplyDamage", &B::ApplyDamage).op("Detonate", &B::Detonate);
}

}  // namespace combat
