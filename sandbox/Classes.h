#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// Registers every behaviour class of the flight-controller sandbox and its viewers.
void registerClasses(engine::BehaviourRegistry& registry);

}  // namespace sandbox
