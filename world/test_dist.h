#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// A fly-by whoosh on a trigger volume beside an obstacle: a collider staying inside, not tagged
/// "action", while no reaction runs, whose body (or own object, without one) is not the one last
/// reacted to, is remembered; when the
/// drone's speed measure is above 20 and it is not dead, the volume's sound plays at a pitch of
/// r + speed / 100 and a volume of r + speed / 75 (r drawn from 0.2..0.3) and the drone gets
/// "ApplyCameraFX2". Reactions are then blocked for 0.25 s.
class test_dist : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<test_dist>& c);

  static constexpr float kFastDrone = 20.0f;  ///< speed measure (|v|² / 5) above which it sounds
  static constexpr float kBlocked = 0.25f;    ///< seconds between reactions

  engine::ObjectHandle DroneObj;      ///< the player drone; the object named "Drone" when unset
  bool ifContact = false;             ///< a reaction is running
  engine::ObjectHandle ContactedObj;  ///< the body (or collider object) last reacted to

protected:
  void onAwake() override;
  void onStart() override;
  void onTriggerStay(engine::Collider& other) override;

private:
  engine::Sequence react();
  engine::GameObject* drone();
  engine::Random m_random;  // sound wobble: presentation, apart from the scene's draws
};

}  // namespace world
