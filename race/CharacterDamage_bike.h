#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace race {

/// An object that must survive the race: destroying it costs 100 coins and ends the race with
/// "You dropped out of the race!".
class CharacterDamage_bike : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CharacterDamage_bike>& c);

  float hitPoints = 100.0f;
  engine::Prefab deadReplacement;  ///< made in its place when destroyed
  engine::Prefab PickUpBonus;      ///< made at its place when destroyed
  std::string dieSound;            ///< clip played at its position when destroyed
  engine::ObjectHandle ObjDrone;   ///< "Drone", found at scene start

  /// Takes `damage` while it has health; at 0 or less it is destroyed.
  void ApplyDamage(float damage);
  /// Destroyed: sound, replacements, the cost and the failure to the drone, then removed.
  void Detonate();
  /// Pushes do nothing.
  void Impulse(glm::vec3 force);

protected:
  void onStart() override;
};

}  // namespace race
