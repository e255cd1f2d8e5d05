#include "engine/nav/NavClasses.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/WaypointPathMover.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void registerNavClasses(BehaviourRegistry& registry) {
  registry.addEach<WaypointPathMover, NavMeshSurface, NavMeshAgent>();
}

}  // namespace engine
