#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// Registers every scenery behaviour class of the locations.
void registerClasses(engine::BehaviourRegistry& registry);

}  // namespace world
