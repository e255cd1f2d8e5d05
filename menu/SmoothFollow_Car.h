#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A chase camera for cars: after every frame it turns towards the target's yaw and height,
/// stands `distance` metres behind it along that yaw at target height + `height`, and looks at it.
class SmoothFollow_Car : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<SmoothFollow_Car>& c);

  engine::ObjectHandle target;
  float distance = 10.0f, height = 5.0f;
  float heightDamping = 2.0f, rotationDamping = 3.0f;

protected:
  void onFrame() override;
};

}  // namespace menu
