#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace combat {

/// A turret: turns toward its target while it is within `attackRange` and sends "Fire" to itself
/// and its weapons once its forward axis is within `shootAngleDistance` of the target. It aims at
/// the drone ("Drone", with isPlayerTag) or, with isBotTag, at the last "bot_collider" around it,
/// chosen again every 15 frames. Its base (`object_Rotate`) follows the turret's yaw.
class SentryGun : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<SentryGun>& c);

  float attackRange = 30.0f;           ///< metres
  float shootAngleDistance = 10.0f;    ///< degrees
  float pSetry_speed_rotate = 5.0f;    ///< turn rate: the share of the way turned per second
  engine::ObjectHandle target;
  bool isPlayerTag = false;            ///< aims at the drone
  bool isBotTag = false;               ///< aims at opponent drones
  float pChangeTargetTime = 1.0f;      ///< counts up to 15, then a new target is chosen
  engine::ObjectHandle object_Rotate;  ///< the base turned with the turret's yaw

  /// Bullets in the clip of the machine gun below it (0 without one).
  int GetBulletsLeft() const;

protected:
  void onStart() override;
  /// With isPlayerTag and no target yet: the drone, once there is one.
  void findLatePlayer();
  void onFrame() override;

private:
  void pickBotTarget();
};

/// A simpler turret: aims at the object tagged "Player" when it has no target, only while it sees
/// it (nothing in between) within `attackRange`, and fires its own object's weapons.
class SentryGun1 : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<SentryGun1>& c);

  float attackRange = 30.0f;         ///< metres
  float shootAngleDistance = 10.0f;  ///< degrees
  engine::ObjectHandle target;

protected:
  void onFrame() override;
};

}  // namespace combat
