#pragma once

namespace engine {

class BehaviourRegistry;

/// Registers the navigation behaviours (waypoint-path mover, mesh surface, agent) under their class names.
void registerNavClasses(BehaviourRegistry& registry);

}  // namespace engine
