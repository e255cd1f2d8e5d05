#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace characters {

/// Registers the zombies, the people, the spawners and the simple navigators.
void registerClasses(engine::BehaviourRegistry& registry);

}  // namespace characters
