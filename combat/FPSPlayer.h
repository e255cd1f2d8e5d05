#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace combat {

/// The walking player's health: takes "ApplyDamage" with a pain sound now and then, keeps its
/// health bar (a screen texture) as wide as the hit points left, and at below 0 plays its dying
/// sound and switches off every behaviour below it. Its bullet text shows the machine gun's clip.
class FPSPlayer : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<FPSPlayer>& c);

  float maximumHitPoints = 100.0f;
  float hitPoints = 100.0f;
  engine::ObjectHandle healthGUI;  ///< the health bar, a screen texture
  float healthGUIWidth = 0.0f;     ///< its full width in pixels, taken at start
  engine::ObjectHandle bulletGUI;  ///< the bullet count, a screen text
  std::string painLittle;          ///< clip of a light hit
  std::string painBig;             ///< clip of a heavy hit (more than 20, or low health)
  std::string die;                 ///< clip played where it dies
  float gotHitTimer = -1.0f;       ///< game time before which no pain sound plays
  engine::ObjectHandle machineGun;      ///< the object of the machine gun below it, found at start
  engine::ObjectHandle rocketLauncher;  ///< the object of the rocket launcher below it, found at start

  /// Subtracts `damage` (ignored once below 0); may cry out; dies below 0.
  void ApplyDamage(float damage);

protected:
  void onStart() override;
  void onFrame() override;

private:
  void cryOut(float damage);
  void dieNow();
};

}  // namespace combat
