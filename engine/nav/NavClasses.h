#pragma once

namespace engine {

class BehaviourRegistry;

/// Registers the navigation behaviours (the waypoint-path mover) under their class names.
void registerNavClasses(BehaviourRegistry& registry);

}  // namespace engine
