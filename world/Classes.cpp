/*
 * Binds the class names written in scene files to the scenery behaviours, before any scene loads.
 */
#include "world/Classes.h"

#include "world/Building.h"
#include "world/Landscape.h"
#include "world/Scatter.h"

namespace world {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<Landscape>("Landscape");
  registry.add<Scatter>("Scatter");
  registry.add<Building>("Building");
}

}  // namespace world
