#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace world {

/// A toy launcher the drone carries: "Fire" shoots a ball from `projectile` along its forward
/// axis at `initialSpeed` m/s when more than `reloadTime` s have passed since the last shot and
/// balls are left. There is no reload of balls.
class Tennis_Ball_Launcher : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Tennis_Ball_Launcher>& c);

  engine::Prefab projectile;                  ///< the ball (a rigid body)
  float initialSpeed = 20.0f;                 ///< m/s
  float reloadTime = 0.5f;                    ///< seconds between shots
  int ammoCount = 20;                         ///< balls left
  float lastShot = -10.0f;                    ///< game time of the last shot
  engine::ObjectHandle parentObj_not_collider;  ///< its collider is passed through by the balls
  std::string SoundShoot;                     ///< clip of a shot

  void Fire();
};

/// A launched ball: 3 s (`timeOut`) after it is made, or when it first touches another collider,
/// its particles stop; 3 to 4 s later its children are left behind and it is removed.
class Tennis_Ball : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Tennis_Ball>& c);

  float timeOut = 3.0f;

protected:
  void onStart() override;
  void onCollisionEnter(const engine::Collision&) override { end(); }

private:
  engine::Sequence expire();
  engine::Sequence remove();
  void end();
  bool m_ending = false;
};

}  // namespace world
