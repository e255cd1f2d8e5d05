#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// Tilts the main camera "0Main Camera" straight down (pitch 90) or back to level, yaw and roll kept.
void tiltMainCamera(engine::Scene& scene, bool down);

/// A small screen button that tilts the main camera "0Main Camera" straight down and back.
class btn_cam_change : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<btn_cam_change>& c);
  bool pTrigger = false;
  /// A press released on the button: flips the tilt.
  void Released();

protected:
  void onAwake() override;
};

}  // namespace menu
