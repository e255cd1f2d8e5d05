#include <gtest/gtest.h>

#include "foundation/StoreKeys.h"
#include "race/GatePilot.h"
#include "tests/race/RaceFixture.h"

namespace race_test {
namespace {

// The pilot moves only the axes of the stored input mode; the race is won through the gates'
// own triggers, so a wrong sign or a missed gate shows as "Time Up!".
TEST(GatePilot, FliesTheFirstTrackToGoldThroughTheKeyboardAxes) {
  RaceScene s;
  s.store->setInt(foundation::kIsGameInputPref, 3);
  s.openLocation(1);
  s.chooseTrack(1);
  s.component<race::GatePilot>("Drone").engaged = true;
  s.chooseMedal(3);
  s.run(30.0);
  EXPECT_EQ(s.store->getInt(foundation::progressKey(1, 1)), 3);
  EXPECT_NE(s.store->getString(foundation::timeKey(1, 1)), "99:99:99");
  EXPECT_FALSE(s.drone().pDead);
}

}  // namespace
}  // namespace race_test
