#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// Registers every behaviour class of the player drone and its scene helpers.
void registerClasses(engine::BehaviourRegistry& registry);

}  // namespace drone
