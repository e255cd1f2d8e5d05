// The online services kept in the save database: reports dropped while signed out, the catch-up
// of achievements at sign-in, leaderboard times in whole milliseconds, and web addresses.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/WebAddress.h"
#include "foundation/StoreKeys.h"
#include "menu/Classes.h"
#include "menu/GooglePlayServices.h"
#include "tests/menu/StoreFixture.h"

namespace menu {
namespace {

ServicesConfig testConfig() {
  // The last number of each entry is its step count, which progress is divided by: one step of
  // "records" is 10 percent.
  ServicesConfig config;
  config.achievements = {{"first_race", "ach_first_race", "First race", 1},
                         {"fourth_race", "ach_fourth_race", "Four races", 1},
                         {"races", "ach_races", "Racer", 8},
                         {"records", "ach_records", "Records", 10},
                         {"ten_coins", "ach_ten_coins", "Ten coins", 5}};
  return config;
}

class GameServices : public StoreFixture {
protected:
  // The base SetUp runs first because the scene and the service are built on the store. The
  // service gets the same store and config that percent() uses, so what it records can be read
  // back there.
  void SetUp() override {
    StoreFixture::SetUp();
    registerClasses(registry);
    scene = std::make_unique<engine::Scene>(log);
    scene->setCatalog(&registry);
    scene->provide<engine::Store>(store.get());
    services = &scene->createObject("0MENU_SCRIPT_ROOT").addComponent<GooglePlayServices>();
    services->ifMenu = true;
    services->setConfig(config);
    services->setService(std::make_unique<LocalGameService>(*store, config));
    scene->step(0.02f);
  }
  // Reads through a new LocalGameService each time, so the answer comes from the store and not
  // from state inside the component under test. It expects the "ach_" id, not the short name, and
  // returns -1 for an unknown id, which no real percentage equals.
  double percent(const std::string& id) {
    for (const auto& a : LocalGameService(*store, config).achievements())
      if (a.id == id) return a.percentComplete;
    return -1;
  }
  ServicesConfig config = testConfig();
  engine::BehaviourRegistry registry;
  // Declared after the registry it points to, so it is destroyed before it. The scene owns the
  // component behind services.
  std::unique_ptr<engine::Scene> scene;
  GooglePlayServices* services = nullptr;
};

TEST_F(GameServices, ReportsWhileSignedOutAreDroppedAndSignInCatchesUp) {
  // The saved race count is the only source for the catch-up, since the reports that follow leave
  // no records behind. Six races complete both single-step race achievements.
  store->setInt(foundation::kRaceCountPref, 6);
  services->AddRevealingAchievement("first_race");
  services->AddIncrement("races");
  services->AddIncrementCount(6);
  services->AddIDToBoard("board_level_1_1");
  services->AddTimeToBoard(30000.0f);
  EXPECT_TRUE(store->achievementRecords().empty());
  EXPECT_TRUE(store->bestScores("board_level_1_1", 5).empty());

  services->ConnectGPS();
  EXPECT_TRUE(services->ifConnect);
  EXPECT_EQ(percent("ach_first_race"), 100.0);
  EXPECT_EQ(percent("ach_fourth_race"), 100.0);
  EXPECT_DOUBLE_EQ(percent("ach_races"), 75.0);  // 6 of 8 steps
  EXPECT_EQ(percent("ach_records"), 0.0);

  // A second sign-in finds nothing left to make up.
  services->LogOutGPlay();
  services->ConnectGPS();
  // Adding the six races again would move this off 75.
  EXPECT_DOUBLE_EQ(percent("ach_races"), 75.0);
}

TEST_F(GameServices, TheCountGoesToTheIncrementChosenLast) {
  services->ConnectGPS();
  services->AddIncrement("ten_coins");
  services->AddIncrement("records");
  services->AddIncrementCount(1);
  // One step of ten for "records"; the earlier choice of "ten_coins" is replaced and gets nothing.
  EXPECT_DOUBLE_EQ(percent("ach_records"), 10.0);
  EXPECT_EQ(percent("ach_ten_coins"), 0.0);
}

TEST_F(GameServices, RaceTimesAreCutToWholeMillisecondsNeverRounded) {
  services->ConnectGPS();
  services->AddIDToBoard("board_level_2_3");
  services->AddTimeToBoard(61234.9f);
  services->AddTimeToBoard(-5.0f);
  // 61234.9 becomes 61234, where rounding would give 61235. The negative time leaves no entry at
  // all.
  EXPECT_EQ(store->bestScores("board_level_2_3", 5), std::vector<long long>{61234});
}

TEST(WebAddress, OnlyHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* address;
    bool allowed;
  };
  // The scheme is matched in any letter case and something must follow it. Other schemes, spaces,
  // line breaks and a leading dash are refused.
  for (const Case& c : {Case{"https://example.org/page?a=1", true}, Case{"HTTP://example.org", true},
                        Case{"https://", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"https://example.org/a b", false}, Case{"https://example.org/\n--x", false},
                        Case{"-https://example.org", false}, Case{"", false}}) {
    EXPECT_EQ(engine::isWebAddress(c.address), c.allowed) << c.address;
    // Only refused addresses are passed on, so running the test does not open a page.
    if (!c.allowed) {
      EXPECT_FALSE(engine::openWebAddress(c.address)) << c.address;
    }
  }
}

}  // namespace
}  // namespace menu
