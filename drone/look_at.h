#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// Turns its object to face the scene object "Camera_01" every frame (found when the scene starts).
class look_at : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<look_at>& c);

  /// The camera being faced; empty when the scene has no "Camera_01".
  engine::ObjectHandle objCamera;

protected:
  void onStart() override;
  void onFrame() override;
};

}  // namespace drone
