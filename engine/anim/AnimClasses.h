#pragma once

namespace engine {

class BehaviourRegistry;

/// Registers Animation, Animator and ClipCycler for scene files.
void registerAnimClasses(BehaviourRegistry& registry);

}  // namespace engine
