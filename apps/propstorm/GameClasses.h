#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace propstorm {

/// Registers the behaviour classes of every subsystem of the game.
void registerGameClasses(engine::BehaviourRegistry& registry);
/// One registry holding every class of the game, made on first use (tests, benchmarks).
const engine::BehaviourRegistry& gameClasses();

}  // namespace propstorm
