#include "world/TerrainDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "foundation/StoreKeys.h"

namespace world {

TerrainDetail storedTerrainDetail(const engine::Store& store, TerrainDetail fallback) {
  TerrainDetail d = fallback;
  if (store.hasKey(foundation::kTerrainDetailObjectDensity)) {
    const float density = store.getFloat(foundation::kTerrainDetailObjectDensity);
    if (std::isfinite(density)) d.detailObjectDensity = std::clamp(density, 0.0f, 1.0f);
  }
  if (store.hasKey(foundation::kTerrainTreeMaximumFullLodCount)) {
    const float trees = store.getFloat(foundation::kTerrainTreeMaximumFullLodCount);
    if (std::isfinite(trees))
      d.treeMaximumFullLODCount = static_cast<int>(std::clamp(trees, 0.0f, float(TerrainDetail::kAllTrees)));
  }
  return d;
}

void saveTerrainDetail(engine::Store& store, const TerrainDetail& detail) {
  store.setFloat(foundation::kTerrainDetailObjectDensity, detail.detailObjectDensity);
  store.setFloat(foundation::kTerrainTreeMaximumFullLodCount, static_cast<float>(detail.treeMaximumFullLODCount));
}

TerrainDetail& activeTerrainDetail(engine::Scene& scene) { return scene.extension<TerrainDetail>(); }

}  // namespace world
