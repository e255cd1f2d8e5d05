#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// A frame arm's contact volume: in expert mode, touching scenery after a hit faster than
/// droneSpeedMax breaks the arm off (once, until re-armed).
class Luch_fx_contact : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Luch_fx_contact>& c);

  engine::ObjectHandle Root_Obj;  ///< the drone
  bool pAlive = true;             ///< the arm is intact
  int droneSpeed = 0;             ///< last speed measure received
  float droneSpeedMax = 0.0f;     ///< breaking threshold (speed measure)
  int ExpertMode = 0;             ///< from "isExpertMode_Pref" at scene start

  /// Arms or disarms the contact and forgets the speed.
  void inputAlive(bool alive);
  /// The drone's speed measure, truncated.
  void SendSpeed(float speed);

protected:
  void onStart() override;
  void onTriggerStay(engine::Collider& other) override;
};

}  // namespace drone
