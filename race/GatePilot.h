#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// A simple built-in pilot for scenarios and tests: while `engaged`, it flies the drone on its
/// object towards the next gate of the running race by moving the same input axes the player's
/// input mode reads (no forces of its own, no teleporting). It steers the nose at the gate with
/// yaw, holds the gate's height with the throttle, pitches for a forward speed that eases off
/// near the gate, and rolls against sideways drift.
class GatePilot : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<GatePilot>& c);

  bool engaged = false;     ///< the pilot has the sticks
  float cruiseSpeed = 14.0f;  ///< m/s aimed for far from a gate
  float gateSpeed = 9.0f;     ///< m/s aimed for within `easeDistance` of the gate
  float easeDistance = 12.0f; ///< metres

protected:
  void onPhysicsStep() override;
};

}  // namespace race
