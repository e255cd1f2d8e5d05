#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// Registers every behaviour class of the races: rules, gates, scene manager, opponents and
/// presentation, and the screen fader.
void registerClasses(engine::BehaviourRegistry& registry);

}  // namespace race
