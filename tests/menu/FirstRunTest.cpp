/*
 * Checks how a save is prepared at first run: an input source is chosen from the touch and
 * controller flags, then stored along with starting coins and default values. The tests write once
 * or twice into the same store to show that later writes add nothing.
 */
#include "menu/FirstRun.h"

#include <gtest/gtest.h>

#include "foundation/StoreKeys.h"
#include "tests/menu/StoreFixture.h"

namespace menu {
namespace {

TEST(FirstRunInputSource, TouchThenGamepadThenKeyboard) {
  struct Case {
    bool touch, controller;
    int source;
  };
  // All four combinations are listed; touch wins even when a controller is present.
  for (const Case& c : {Case{true, true, 0}, Case{true, false, 0}, Case{false, true, 1}, Case{false, false, 3}})
    EXPECT_EQ(firstRunInputSource({c.touch, c.controller}), c.source) << c.touch << c.controller;
}

using FirstRunTest = StoreFixture;

TEST_F(FirstRunTest, AFreshSaveGetsAFlyableBuildAndTheDesktopInputSource) {
  writeFirstRunValues(*store, {false, false}, 100, 8);
  EXPECT_EQ(store->coins(), 100);
  EXPECT_EQ(store->getInt(foundation::kCurrentFrameProgressPref), 2);
  EXPECT_EQ(store->getInt(foundation::kCurrentMotorProgressPref), 1);
  EXPECT_EQ(store->getInt(foundation::kCurrentBattaryProgressPref), 1);
  EXPECT_EQ(store->getInt(foundation::kIsGameInputPref), 3);
  EXPECT_EQ(store->getInt(foundation::kQualityImg), 2);
  EXPECT_EQ(store->getString(foundation::timeKey(3, 6)), "99:99:99");
}

TEST_F(FirstRunTest, TheStartingCoinsComeOnlyOnce) {
  writeFirstRunValues(*store, {}, 100, 8);
  store->addCoins(-30);
  writeFirstRunValues(*store, {}, 100, 8);
  // 100 - 30 = 70. Coins granted again, or reset to the starting sum, would give 170 or 100.
  EXPECT_EQ(store->coins(), 70);
}

TEST_F(FirstRunTest, AnExistingSaveKeepsEveryValueItHolds) {
  store->setInt(foundation::kIsGameInputPref, 0);
  store->setInt(foundation::kCurrentFrameProgressPref, 0);
  store->setInt(foundation::kIfFirstTime, 0);
  writeFirstRunValues(*store, {false, true}, 100, 8);
  // With no controller and two processors this call would choose source 3 and quality 1. The held
  // 0 and the quality 2 written by the first call must both survive it.
  writeFirstRunValues(*store, {false, false}, 100, 2);
  EXPECT_EQ(store->getInt(foundation::kIsGameInputPref), 0);
  EXPECT_EQ(store->getInt(foundation::kCurrentFrameProgressPref), 0);
  EXPECT_EQ(store->getInt(foundation::kIfFirstTime), 0);
  EXPECT_EQ(store->getInt(foundation::kQualityImg), 2);
}

}  // namespace
}  // namespace menu
