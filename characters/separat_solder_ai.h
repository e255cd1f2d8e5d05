#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace characters {

/// A separatist of the assault: he walks his path (a waypoint-path mover on his object, driven by
/// "StartMove" and "Stop") while the drone is farther than `MinDistance`; nearer, he stops, turns
/// to it and fires volleys of up to three projectiles a second apart, walking on when they are
/// spent; ammunition refills every 10 s. On death he tells "Script" ("MinusSolder"). Released
/// keys 2 and 3 walk him on and halt him, for trying the path out.
class separat_solder_ai : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<separat_solder_ai>& c);

  float hitPoints = 100.0f;
  float initialSpeed = 20.0f;             ///< projectile speed, m/s
  int ammoCount = 3;                      ///< shots left in the volley
  int MinDistance = 0;                    ///< drawn at start from 10..29 (m)
  engine::Prefab projectile;
  engine::ObjectHandle objStartFireBall;  ///< launch point, aimed at the drone
  engine::ObjectHandle parentObj_not_collider;  ///< its collision volume lets the projectiles through
  engine::Prefab deadReplacement;         ///< ragdoll made in his pose when he dies
  engine::ObjectHandle Obj;               ///< his root object, removed on death; none: his own
  engine::ObjectHandle objScript, objTarget;  ///< "Script" and "Drone"
  float pTimer = 0.0f, FireTemp = 0.0f;   ///< hundredths of a second: reload and shot timers
  bool pSolderPlay = false, pSwith = false, pSwith2 = false;  ///< movement latches

  void ApplyDamage(float damage);
  /// Death with the ragdoll.
  void Detonate();
  /// Death without it.
  void Destroy();
  /// A shot, when a second has passed since the last and ammunition is left.
  void Fire();

protected:
  void onStart() override;
  void onFrame() override;

private:
  void toSelf(engine::OperationName name);
  /// Walks on while the drone is far; near, stands, turns to it and fires while he has shots.
  void standOrWalk(float dt);
  void die(bool ragdoll);
};

}  // namespace characters
