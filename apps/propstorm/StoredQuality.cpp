/*
 * Turns the stored quality number into a choice and hands its level to the scene's quality
 * settings; a null choice leaves them untouched.
 */
#include "apps/propstorm/StoredQuality.h"

#include "engine/render/QualitySettings.h"
#include "engine/store/Store.h"
#include "foundation/FlightOptions.h"
#include "foundation/StoreKeys.h"

namespace propstorm {

void applyStoredQuality(const engine::Store& store, engine::Scene& scene) {
  if (const foundation::QualityChoice* choice = foundation::qualityChoice(float(store.getInt(foundation::kQualityImg))))
    engine::qualitySettings(scene).setLevel(choice->level);
}

}  // namespace propstorm
