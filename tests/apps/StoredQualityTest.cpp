/*
 * Writes slider values to a real store in a temporary folder, applies them to a scene and checks
 * the resulting quality level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "apps/propstorm/StoredQuality.h"
#include "engine/core/Scene.h"
#include "engine/render/QualitySettings.h"
#include "engine/store/Store.h"
#include "foundation/StoreKeys.h"

namespace {

// The level the game starts drawing at follows the stored slider value, not the built-in default.
TEST(StoredQualityTest, StartsAtTheStoredLevel) {
  engine::Log log;
  log.setEcho(false);
  const auto dir = std::filesystem::temp_directory_path() / ("stored-quality-" + std::to_string(::getpid()));
  {
    // The inner block closes the store before its folder is removed.
    const std::unique_ptr<engine::Store> store = engine::Store::open(dir / engine::Store::kFileName, log);
    ASSERT_NE(store, nullptr);
    struct Case {
      // Stored 1, 2 and 3 map to levels 0, 2 and 4; 0 and 7 lie outside that range and give the
      // default.
      int stored;
      int level;
    } cases[] = {{1, 0}, {2, 2}, {3, 4}, {0, engine::kDefaultQualityLevel}, {7, engine::kDefaultQualityLevel}};
    for (const Case& c : cases) {
      // A new scene for each case keeps the level set by one from hiding a failure in the next.
      engine::Scene scene(log);
      store->setInt(foundation::kQualityImg, c.stored);
      propstorm::applyStoredQuality(*store, scene);
      EXPECT_EQ(engine::qualitySettings(scene).level(), c.level) << c.stored;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
