#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// The start gate of a zombie mission: when the player drone flies through (or it is told
/// "Detonate") it enables the drone's Mission_02, hides the other gate groups, starts the
/// countdown at `StartTransformObj`, wakes `objActivate` (the mission's own cast, such as the
/// boss) and lights the first gate of the chain. Then it makes itself inactive.
class ZombieMissionGate : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<ZombieMissionGate>& c);

  int pCurrentMission = 0;                 ///< mission index 0..: its gate group under "Check_Mishen_all"
  engine::ObjectHandle StartTransformObj;  ///< where the countdown holds the drone; none: the gate
  engine::ObjectHandle nextObject;         ///< the chain's first gate
  engine::ObjectHandle objActivate;        ///< activated when the mission starts; may be unset
  engine::ObjectHandle targetObject;       ///< the player drone

  void Detonate();
  void SetObjectDrone(engine::ObjectHandle drone);

protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace race
