#pragma once

namespace engine {

class BehaviourRegistry;

/// Registers Animation and Animator for scene files.
void registerAnimClasses(BehaviourRegistry& registry);

}  // namespace engine
