#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "race/Mission_02.h"
#include "tests/race/RaceFixture.h"

namespace race_test {
namespace {

constexpr const char* kMissions = "Check_Mishen_all/";

/// The zombie missions in the town, all three open, with the drone on the square.
class ZombieMissionTest : public ::testing::Test {
protected:
  ZombieMissionTest() {
    drone_test::presetFlightKeys(*s.store);
    foundation::writeFirstRunValues(*s.store, 4);
    s.store->setInt(foundation::kCurrentSelectLocation, 3);
    s.store->setInt(foundation::kEnabledLevels, 3);  // every mission open
    s.loadFile("scenes/zombie_city.json");
    s.steps(1);
    s.scene->find("Drone")->addComponent<CoinRecorder>();
  }

  race::Mission_02& mission() { return *s.scene->find("Drone")->getComponent<race::Mission_02>(); }
  std::string text(const char* name) { return s.component<engine::UiText>(name).text; }
  bool shown(const char* name) { return s.object(name).activeInHierarchy(); }
  engine::GameObject& gate(int mission, const std::string& name) {
    return *s.scene->find("Zombie_Missions")->findChild(std::string(kMissions) + "Mishen_Zombie_" + std::to_string(mission) + "/" + name);
  }
  void start(int mission) {
    foundation::send(gate(mission, "CheckPoint_Start"), "Detonate", {}, foundation::Scope::Object,
                     foundation::Receiver::Required);
    s.steps(1);
  }
  void flyThrough(int mission, const std::string& name) {
    engine::GameObject& drone = *s.scene->find("Drone");
    s.body().useGravity = false;
    s.body().setVelocity(glm::vec3(0.0f));
    drone.transform().setPosition(gate(mission, name).transform().position());
    s.steps(3);
  }

  RaceScene s{3};
};

TEST_F(ZombieMissionTest, TheDroneRestsOnTheSquareWhereTheMissionsStart) {
  // Dropped from its start point onto bare ground, the drone used to tumble and sink through it.
  s.run(3.0);
  const glm::vec3 at = s.scene->find("Drone")->transform().position();
  EXPECT_NEAR(at.y, 0.04f, 0.02f);
  EXPECT_LT(glm::length(glm::vec2(at.x + 30.0f, at.z + 30.0f)), 0.5f);
}

TEST_F(ZombieMissionTest, CountsDownThreeSecondsHoldingTheDroneThenStarts) {
  const float ownDrag = s.body().drag;
  start(1);
  EXPECT_TRUE(mission().enabled());
  EXPECT_EQ(mission().missionNumb, 1);
  EXPECT_EQ(text("Title"), "Ready to Level - 1");
  EXPECT_EQ(s.body().drag, 40.0f);
  const std::pair<double, const char*> countdown[] = {{0.0, "Start in \n3 seconds"}, {1.0, "Start in \n2 seconds"},
                                                       {1.0, "Start in \n1 seconds"}};
  for (const auto& [after, body] : countdown) {
    s.run(after);
    EXPECT_EQ(text("Text"), body);
  }
  EXPECT_FALSE(mission().pStartMiss);
  s.run(1.0);
  EXPECT_EQ(text("Title"), "Start!");
  EXPECT_TRUE(mission().pStartMiss);
  EXPECT_EQ(s.body().drag, ownDrag);
  EXPECT_TRUE(shown("Compass3d"));
  EXPECT_FALSE(gate(2, "CheckPoint_Start").activeSelf()) << "the other missions' gates are hidden";
  EXPECT_FALSE(gate(3, "CheckPoint_Start").activeSelf());
  s.run(1.0);
  EXPECT_FALSE(shown("Title"));
}

TEST_F(ZombieMissionTest, TheFinishGateEndsItDoneWithTwoAwardsAndRemovesTheCompassTarget) {
  start(1);
  s.run(3.5);
  for (const char* name : {"CheckPoint_01", "CheckPoint_02", "CheckPoint_03"}) flyThrough(1, name);
  engine::ObjectHandle finish = gate(1, "CheckPoint_Finish").handle();
  EXPECT_EQ(mission().pTargTransf, finish) << "the compass points at the finish";
  flyThrough(1, "CheckPoint_Finish");
  s.run(0.6);
  EXPECT_EQ(text("Title"), "Level - 1 COMPLETE! ");
  EXPECT_EQ(text("Text"), "Mission is done!  \nScore Win: 10");
  EXPECT_EQ(s.scene->find("Drone")->getComponent<CoinRecorder>()->awards, (std::vector<int>{10, 10}));
  EXPECT_FLOAT_EQ(s.scene->clock().timeScale(), 0.3f);
  EXPECT_FALSE(mission().pStartMiss);
  s.run(2.1);
  EXPECT_FALSE(mission().enabled());
  EXPECT_EQ(finish.get(), nullptr) << "leaving removes the object the compass points at";
  EXPECT_FALSE(shown("Compass3d"));
}

TEST_F(ZombieMissionTest, ACrashDoesNotFailTheMissionButADroppedTargetDoes) {
  start(1);
  s.run(3.5);
  foundation::send(*s.scene->find("Drone"), "Detonate", {}, foundation::Scope::Object, foundation::Receiver::Required);
  s.run(5.0);
  EXPECT_TRUE(mission().pStartMiss);
  EXPECT_TRUE(mission().enabled());

  foundation::send(*s.scene->find("Drone"), "FieldMission", std::string_view("Target lost!"), foundation::Scope::Object,
                   foundation::Receiver::Required);
  EXPECT_EQ(text("Title"), "Mission Failed");
  EXPECT_EQ(text("Text"), "Target lost!");
  EXPECT_FALSE(mission().pStartMiss);
  for (int coins : s.scene->find("Drone")->getComponent<CoinRecorder>()->awards) EXPECT_NE(coins, 10) << "a failure pays no bonus";
  s.run(1.1);
  EXPECT_FALSE(mission().enabled());
}

TEST_F(ZombieMissionTest, TheBossHealthBarShowsFollowsAndHidesAtLifeOverFiveHundred) {
  engine::GameObject& drone = *s.scene->find("Drone");
  const auto& bar = s.component<engine::UiRect>("Boss_Bar");
  const float full = mission().healthGUIWidth;
  const float left = bar.anchoredPosition.x - bar.pivot.x * bar.sizeDelta.x;
  ASSERT_GT(full, 0.0f);
  // The bar works whether or not a mission runs.
  foundation::send(drone, "viewZombStartLife", 500.0f, foundation::Scope::Object, foundation::Receiver::Required);
  EXPECT_TRUE(shown("Boss_Bar"));
  EXPECT_TRUE(shown("Boss_Bar_Back"));
  EXPECT_FLOAT_EQ(mission().healthBarRight(), left + full);
  for (const float life : {350.0f, 125.0f, 0.0f}) {
    foundation::send(drone, "viewZombUpdateLife", life, foundation::Scope::Object, foundation::Receiver::Required);
    EXPECT_FLOAT_EQ(mission().healthBarRight(), left + life / 500.0f * full) << life;
  }
  foundation::send(drone, "viewZombKillLife", {}, foundation::Scope::Object, foundation::Receiver::Required);
  EXPECT_FALSE(shown("Boss_Bar"));
  EXPECT_FALSE(shown("Boss_Bar_Back"));
}

TEST_F(ZombieMissionTest, TheLastMissionWakesTheBossWhoShowsItsHealthBar) {
  EXPECT_FALSE(shown("Boss_Zomby"));
  start(3);
  s.steps(2);
  EXPECT_TRUE(shown("Boss_Zomby"));
  EXPECT_TRUE(shown("Boss_Bar"));
  const auto& bar = s.component<engine::UiRect>("Boss_Bar");
  EXPECT_FLOAT_EQ(bar.sizeDelta.x, mission().healthGUIWidth) << "a boss of 500 fills the bar";
}

TEST_F(ZombieMissionTest, WinningTheLastMissionShowsAllMissionsDoneAndOpensOnlyTheFirstAgain) {
  const auto win = [&](int number) {
    start(number);
    s.run(3.5);
    for (const char* name : {"CheckPoint_01", "CheckPoint_02", "CheckPoint_03", "CheckPoint_Finish"})
      flyThrough(number, name);
    s.run(0.6);
    EXPECT_EQ(text("Title"), "Level - " + std::to_string(number) + " COMPLETE! ");
    s.run(2.1);
  };
  win(1);
  EXPECT_FALSE(mission().enabled()) << "another mission is still to come";
  EXPECT_EQ(s.store->getInt(foundation::kEnabledLevels), 3);
  win(3);
  EXPECT_TRUE(mission().enabled());
  EXPECT_EQ(text("Title"), "You completed all missions!");
  EXPECT_EQ(text("Text"), "Try a different difficulty level!");
  EXPECT_TRUE(shown("Beckgr"));
  EXPECT_EQ(s.store->getInt(foundation::kCurrentSelectLevel), 1);
  EXPECT_EQ(s.store->getInt(foundation::kEnabledLevels), 1);
  s.run(10.1);
  EXPECT_FALSE(mission().enabled());
  EXPECT_FALSE(shown("Title"));
}

TEST_F(ZombieMissionTest, TheSecondMissionSetsOffTheSeparatistsAssaultOnAHouse) {
  EXPECT_FALSE(shown("Script"));
  start(2);
  s.steps(1);
  ASSERT_TRUE(shown("Script"));
  EXPECT_EQ(s.object("Hold_Bar").transform().localScale().x, 10.0f) << "the house is held whole";
  s.run(3.1);
  const auto soldiers = s.scene->findAllNamed("Separatist(Clone)");
  ASSERT_EQ(soldiers.size(), 1u);
  const glm::vec3 at = soldiers[0]->transform().position();
  s.run(2.0);
  EXPECT_GT(glm::distance(soldiers[0]->transform().position(), at), 1.0f) << "he walks up his street";
  EXPECT_TRUE(s.scene->log().errors().empty());
}

}  // namespace
}  // namespace race_test
