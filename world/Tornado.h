#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// A tornado that wanders towards `target`: every physics step its body faces the target and is
/// pushed 0.05 N along its forward axis; the funnel rides 2 m below the body and the trigger
/// volume on it.
class Tornado : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Tornado>& c);

  engine::ObjectHandle target;      ///< where it moves
  engine::ObjectHandle objTornado;  ///< funnel effect
  engine::ObjectHandle objCylindr;  ///< trigger volume (with a tornado_collider)

  static constexpr float kPush = 0.05f;

protected:
  void onPhysicsStep() override;
};

/// On the tornado's trigger volume: a collider named "Drone" inside it is spun (torque −1 about
/// its own up axis) and lifted (5 N straight up) every physics step.
class tornado_collider : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<tornado_collider>&) {}

  static constexpr float kLift = 5.0f;
  static constexpr float kSpin = -1.0f;

protected:
  void onTriggerStay(engine::Collider& other) override;
};

}  // namespace world
