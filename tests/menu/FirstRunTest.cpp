#include "menu/FirstRun.h"

#include <gtest/gtest.h>

#include "foundation/StoreKeys.h"
#include "tests/engine/store/TempDir.h"

namespace menu {
namespace {

TEST(FirstRunInputSource, TouchThenGamepadThenKeyboard) {
  struct Case {
    bool touch, controller;
    int source;
  };
  for (const Case& c : {Case{true, true, 0}, Case{true, false, 0}, Case{false, true, 1}, Case{false, false, 3}})
    EXPECT_EQ(firstRunInputSource({c.touch, c.controller}), c.source) << c.touch << c.controller;
}

class FirstRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    log.setEcho(false);
    store = engine::Store::open(dir / engine::Store::kFileName, log);
  }
  testing_support::TempDir dir;
  engine::Log log;
  std::unique_ptr<engine::Store> store;
};

TEST_F(FirstRunTest, AFreshSaveGetsAFlyableBuildAndTheDesktopInputSource) {
  writeFirstRunValues(*store, {false, false}, 8);
  EXPECT_EQ(store->getInt(foundation::kCurrentFrameProgressPref), 2);
  EXPECT_EQ(store->getInt(foundation::kCurrentMotorProgressPref), 1);
  EXPECT_EQ(store->getInt(foundation::kCurrentBattaryProgressPref), 1);
  EXPECT_EQ(store->getInt(foundation::kIsGameInputPref), 3);
  EXPECT_EQ(store->getInt(foundation::kQualityImg), 2);
  EXPECT_EQ(store->getString(foundation::timeKey(3, 6)), "99:99:99");
}

TEST_F(FirstRunTest, AnExistingSaveKeepsEveryValueItHolds) {
  store->setInt(foundation::kIsGameInputPref, 0);
  store->setInt(foundation::kCurrentFrameProgressPref, 0);
  store->setInt(foundation::kIfFirstTime, 0);
  writeFirstRunValues(*store, {false, true}, 8);
  writeFirstRunValues(*store, {false, false}, 2);
  EXPECT_EQ(store->getInt(foundation::kIsGameInputPref), 0);
  EXPECT_EQ(store->getInt(foundation::kCurrentFrameProgressPref), 0);
  EXPECT_EQ(store->getInt(foundation::kIfFirstTime), 0);
  EXPECT_EQ(store->getInt(foundation::kQualityImg), 2);
}

}  // namespace
}  // namespace menu
