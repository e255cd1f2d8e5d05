#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace propstorm {

/// Registers the behaviour classes of every subsystem of the game.
void registerGameClasses(engine::BehaviourRegistry& registry);

}  // namespace propstorm
