#include "menu/button_Save.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "foundation/StoreKeys.h"
#include "world/TerrainDetail.h"

namespace menu {

void button_Save::describe(engine::ClassBuilder<button_Save>& c) { c.op("Released", &button_Save::Released); }

void button_Save::Released() {
  engine::Store* store = scene().service<engine::Store>();
  if (!store) return;
  world::saveTerrainDetail(*store, world::activeTerrainDetail(scene()));
  char stored[32];
  std::snprintf(stored, sizeof stored, "%g", static_cast<double>(store->getFloat(foundation::kTerrainDetailObjectDensity)));
  scene().log().info(std::string("terrain detail-object density ") + stored);
}

}  // namespace menu
