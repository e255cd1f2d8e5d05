#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// The mouse-flown demo aircraft: the left button speeds it up and the right one slows it (50 a
/// second); "Vertical" pitches, "Horizontal" banks and "q"/"e" yaw it at `rotation` degrees a
/// second, and its body flies along its forward axis.
class SimpleFlight : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<SimpleFlight>& c);

  /// Speed units (the body moves speed × step × 10 m/s).
  float speed = 0.0f;
  float maxSpeed = 300.0f;
  /// Degrees per second at full input.
  float rotation = 100.0f;

protected:
  void onFrame() override;
  void onPhysicsStep() override;
};

}  // namespace sandbox
