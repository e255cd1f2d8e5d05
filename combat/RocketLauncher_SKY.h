#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat {

/// An air strike: "Fire" marks the spot under the launcher (a marker on the ground below) and
/// 5 s later rockets rain on it from 30 m up for 5 s, one every 30 physics steps, scattered by
/// whole metres. Its counters run in physics steps: `pTime` counts them since the last strike and
/// the strike may be called again once it passes `reloadTime`.
class RocketLauncher_SKY : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<RocketLauncher_SKY>& c);

  engine::Prefab projectile;
  float initialSpeed = 20.0f;  ///< m/s, falling
  float reloadTime = 0.5f;     ///< physics steps between strikes
  int ammoCount = 20;
  int pRandomPosition = 3;     ///< scatter: whole metres from -pRandomPosition to pRandomPosition - 1
  int a = 30;                  ///< physics steps until the next rocket while raining
  bool ifFire = false;         ///< raining now
  glm::vec3 pPosition{0.0f};   ///< the marked spot
  int pTime = 500;             ///< physics steps since the last strike
  float range = 100.0f;        ///< metres the marker ray reaches down
  std::string soundPreStart;   ///< clip played at the marked spot
  engine::ObjectHandle GUI_UnderButton;   ///< shown while a strike is available
  engine::ObjectHandle PartUnderRayDown;  ///< marker particles on the ground

  /// Marks the spot and starts the strike when one is available and rockets are left.
  engine::Sequence Fire();

  /// Height above the marked spot the rockets start from (metres).
  static constexpr float kDropHeight = 30.0f;
  static constexpr int kStepsPerRocket = 30;

protected:
  void onPhysicsStep() override;
};

}  // namespace combat
