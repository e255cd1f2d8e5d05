#pragma once

#include "characters/Human.h"
#include "characters/LoopId.h"

namespace characters {

/// A soldier: once a second he looks for a zombie ("Zomby") he can see within his range (drawn
/// at start between 10 and 15 m) and shoots at it from where he stands; with no zombie targeted
/// he watches the player drone and shoots at it too when it comes that close. Half his shots
/// hit ("GetHit" 30 and a push of 5).
class SOLDER_AI : public Human {
public:
  static void describe(engine::ClassBuilder<SOLDER_AI>& c);

  bool ifWeaponAgresiv = false;           ///< narrows the random fear reaction to 1..3
  engine::ObjectHandle Particle_Pistol;   ///< muzzle flash, played on every shot
  /// Clip references registered at start as "idle", "walk", ...; empty keeps the body's own.
  std::string idleAnimation, walkAnimation, runAnimation, hitAnimation, attackAnimation, destroyAnimation,
      uklonAnimation, croachAnimation, blockAnimation, fearwalkAnimation;
  float Dist_to_Target_Max = 12.5f;       ///< shooting and sensing range, drawn at start
  engine::ObjectHandle obj_Drone;         ///< the scene object named "Drone"

  void ApplyDamage(float damage);
  /// The hurt: the "hit" clip, then the damage, then 10 s of fear.
  engine::Sequence GetHit(float damage);
  /// The next waypoint of the loop.
  void ChangeTarget() { nextTarget(); }
  /// Starts the sensing loop when none runs (a reactivated soldier has lost it).
  void UpdateSphere();

  void StartWalk();
  void FearWalk();
  void StopMove();
  void StartRun();
  void StartAgressiveSolderRun();
  void RandomEventMove();
  void RandomEventIdle() { StopMove(); }
  void RandomEventFearGun();
  void RandomEventFearMove();
  void RandomEventFear();

  /// Aims for 0.2 s, fires (half the shots hit), then waits 0.7 to 1.3 s.
  engine::Sequence GunShoot();
  engine::Sequence Attack();
  engine::Sequence Uklon();
  engine::Sequence Croach();
  engine::Sequence Block();
  engine::Sequence StopIfContact();
  /// The death: the "destroy" clip, effects, the volume off, and the soldier gone 5 s later.
  engine::Sequence Destroy();

protected:
  void onStart() override;
  void onFrame() override;

private:
  engine::Sequence senseLoop();
  void sensePass();
  void registerClips();
  /// A timed reaction: speed 0, turning factor 6, the clip and its sound, the clip's length.
  engine::Sequence reaction(const char* clip, const engine::Prefab& voice, bool watch);

  LoopId m_sensing;
};

}  // namespace characters
