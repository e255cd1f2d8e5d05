#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// Measures the height above the ground every frame: a ray cast straight down from its position
/// that sees neither its own craft (everything under its root object) nor layer 2. Nothing below
/// keeps the last value.
class Altimeter : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Altimeter>& c);

  /// Metres from the altimeter down to the first collider below.
  float altitude = 0.0f;

  void measure();

protected:
  void onStart() override { measure(); }
  void onFrame() override { measure(); }
};

}  // namespace sandbox
