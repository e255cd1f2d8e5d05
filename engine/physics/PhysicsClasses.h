#pragma once

namespace engine {

class BehaviourRegistry;

/// Registers the physics behaviours (bodies, colliders, joints, character controller) with their
/// settings, under their class names, so scene files can carry them.
void registerPhysicsClasses(BehaviourRegistry& registry);

}  // namespace engine
