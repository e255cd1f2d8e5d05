#pragma once

#include "characters/Human.h"
#include "characters/LoopId.h"

namespace characters {

/// An armed man, rifle ("ZMen") or pistol ("ZMen2"), hostile to the drone only. He wanders
/// toward an idle target or walks his waypoints, spots the drone within 15 to 20 m (drawn at
/// start) when he can see it, and shoots at it; a hit on a slow drone wounds it and may break
/// one of its parts. Unarmed, he runs at the drone and strikes it. He steps aside from a
/// civilian he touches.
class ZMEN_AI : public Human {
public:
  static void describe(engine::ClassBuilder<ZMEN_AI>& c);

  bool ifGun = true;                     ///< armed: shoots; unarmed: runs in and strikes
  int Layer = -1;                        ///< layers the sensing sphere sees (bit mask)
  engine::ObjectHandle Particle_Pistol;  ///< muzzle flash, played on every shot
  engine::Prefab ObjRagdoll;
  float Dist_to_Target_Max = 17.5f;      ///< sensing and attack range, drawn at start
  engine::ObjectHandle IdleTargetObj;    ///< made at start
  float RandRot = 0.0f;                  ///< drawn at start in 0..100: the sidestep heading
  engine::ObjectHandle ContactTrans;     ///< the civilian touched
  bool ifContactToZomb = false;          ///< touching a civilian
  float Dist_Y_to_obj_Attack = 0.0f;

  void ApplyDamage(float damage);
  /// The hurt: "maleGetHit", then the damage.
  engine::Sequence GetHit(float damage);
  void ChangeTarget() { nextTarget(); }
  /// Starts the sensing loop when none runs (a reactivated man has lost it).
  void UpdateSphere();

  void StartWalk();
  void StopMove();
  void StartAgressiveZombRun();
  void RandomEventMove() { StartWalk(); }
  void RandomEventIdle() { StopMove(); }
  /// Aims for 0.2 s and fires: a slow drone is hit for 30 or 100 (breaking a part), a fast one never.
  engine::Sequence GunShoot();
  /// The unarmed strike: "GetHit" 30 and a push, whatever the distance by then.
  engine::Sequence Attack();
  engine::Sequence StartJump();
  engine::Sequence Croach();
  engine::Sequence StopIfContact();
  /// The death: one of three clips, the volume off, gone with his idle target 8 s later.
  engine::Sequence Destroy();

protected:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

private:
  engine::Sequence idleTargetLoop();
  engine::Sequence senseLoop();
  void sensePass();
  void eventStep(float dt);
  /// "maleFireRifle" for "ZMen", "maleFirePistol" for "ZMen2", else none.
  std::string firingClip() const;
  void aim(float turning);

  LoopId m_sensing;
};

}  // namespace characters
