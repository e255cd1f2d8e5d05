#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// A gate of a race track: a trigger that fires when the player drone flies through. Its roles,
/// set per gate in the scene, may combine: the start gate begins the race on its track, the
/// finish gate counts laps and ends the race after the last, a gate with a next gate adds its
/// seconds and lights the next one, and a gate with a spectator group makes them react.
class CharacterDamage_PickUp : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CharacterDamage_PickUp>& c);

  glm::quat startRotate{1.0f, 0.0f, 0.0f, 0.0f};  ///< rotation when the scene started
  engine::ObjectHandle objRotIco;      ///< icon that faces the drone, spinning when it is near
  engine::ObjectHandle objFinishIco;   ///< finish flag, shown while the last lap runs
  engine::ObjectHandle nextObject;     ///< the next gate; unset at the end of the chain
  engine::ObjectHandle targetObject;   ///< the player drone
  bool ifStart = false, ifFinish = false;
  int pTimeMission = 0;                ///< seconds added to the race when passed
  engine::ObjectHandle StartTransformObj;  ///< where the start gate puts the drone
  engine::ObjectHandle FireShowObj;    ///< fireworks started when the race is complete
  engine::ObjectHandle PeopleObj;      ///< spectator group
  int PeopleAnimSel = 2;               ///< 1 idle, 2 cheer
  int pCurrentMission = 0;             ///< track index 0..5
  int pMaxLap = 1;                     ///< laps of the track
  int pCurrentLap = 0;                 ///< laps completed (finish gate)

  /// The gate fires (see the class comment), then makes itself inactive.
  void Detonate();
  void SetObjectDrone(engine::ObjectHandle drone);
  /// Laps back to 0, finish flag hidden.
  void ResetCurrentLap();
  void StartRot();

protected:
  void onAwake() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;

private:
  void toDrone(engine::OperationName name, const engine::MessageArg& arg, bool required);
  void startRace();
  void passFinish();
};

}  // namespace race
