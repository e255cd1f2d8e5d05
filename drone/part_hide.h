#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// Hides its object's renderer for 5 s on "HideParts" (the drone's parts at a crash).
class part_hide : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<part_hide>& c);

  engine::Sequence HideParts();
};

}  // namespace drone
