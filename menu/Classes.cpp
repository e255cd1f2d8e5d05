#include "menu/Classes.h"

#include "menu/InventoryListener.h"

namespace menu {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<InventoryListener>("InventoryListener");
}

}  // namespace menu
