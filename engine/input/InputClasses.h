#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace engine {

/// Registers the input behaviours that scenes use ("Thumbstick").
void registerInputClasses(BehaviourRegistry& registry);

}  // namespace engine
