#pragma once

#include "characters/ZOMB_AI.h"

namespace characters {

/// The boss zombie: a zombie that hurls fireballs at a victim between 1.5 m and half its
/// sensing radius (drawn from 30..35 m) and runs at one beyond that, senses twice a second with
/// no feelers, blows up cars that come within 3 m instead of being run over, and tells the drone
/// its health when it rises ("viewZombStartLife"), after every hit ("viewZombUpdateLife") and
/// when it dies ("viewZombKillLife").
class ZOMB_AI_BOSS : public ZOMB_AI {
public:
  static void describe(engine::ClassBuilder<ZOMB_AI_BOSS>& c);

  engine::Prefab projectile;            ///< the fireball (a rigid body)
  engine::ObjectHandle objStartFireBall;  ///< launch point, turned toward the victim before a throw
  float deleyFireballShoot = 1.0f;      ///< rest after a throw (s)
  engine::Prefab fx_Ring;               ///< ring effect under the boss as it throws

  /// The throw: the fireball leaves 0.6 s in at 10 m/s toward the victim.
  engine::Sequence AttackFireball();

protected:
  float earthRaise() const override { return 1.5f; }
  engine::Sequence idleSound() override;
  double idleTargetWait() override;
  double senseInterval() const override { return 0.5; }
  void sensePass() override;
  void eventStep(float dt) override;
  engine::Sequence strikeEnd() override;
  float deathFxDrop() const override { return 1.5f; }
  bool waypointsPaused() const override { return false; }
  std::string reelClip() const override { return "hit"; }
  void afterDamage(bool killed) override;
  void afterRagdollReport() override { toDrone("viewZombKillLife", {}); }
  void coinDrop() override;
  double finalWait() const override { return 3.0; }
  void onRise() override { toDrone("viewZombStartLife", hitPoints); }
  void drawSenseRadius() override;
  void startRanged() override { startSequence(AttackFireball()); }

private:
  void toDrone(engine::OperationName name, const engine::MessageArg& arg);
};

}  // namespace characters
