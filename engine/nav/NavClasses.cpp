#include "engine/nav/NavClasses.h"

#include "engine/nav/WaypointPathMover.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void registerNavClasses(BehaviourRegistry& registry) { registry.add<WaypointPathMover>("WaypointPathMover"); }

}  // namespace engine
