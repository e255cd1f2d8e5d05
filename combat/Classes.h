#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace combat {

/// Registers every behaviour class of the weapons, damage receivers and explosions.
void registerClasses(engine::BehaviourRegistry& registry);

}  // namespace combat
