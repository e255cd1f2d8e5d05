#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// Registers the behaviours of the main menu, the garage, the settings, the touch buttons and the
/// online services.
void registerClasses(engine::BehaviourRegistry& registry);

}  // namespace menu
