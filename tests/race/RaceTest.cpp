#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiWindow.h"
#include "foundation/StoreKeys.h"
#include "foundation/SceneMessages.h"
#include "race/CharacterDamage_PickUp.h"
#include "tests/race/RaceFixture.h"

namespace race_test {
namespace {

// In flying order, since each gate must be the next one ahead when the drone is put into it. The
// start gate is not listed, because it has already fired when chooseTrack returns.
const char* kTrack1Gates[] = {"CheckPoint_02", "CheckPoint_03", "CheckPoint_04", "CheckPoint_05",
                              "CheckPoint_06", "CheckPoint_07", "CheckPoint_08", "CheckPoint_Finish"};

std::string text(RaceScene& s, const std::string& name) { return s.component<engine::UiText>(name).text; }

// Looks for the amount anywhere in the list, because one race can send several awards and their
// order does not matter here.
bool queued(RaceScene& s, int coins) {
  const auto& awards = s.awards();
  return std::find(awards.begin(), awards.end(), coins) != awards.end();
}

TEST(Race, GoldOnTheFirstTrackStoresTheTimeMedalCountersAndUnlocksTheNext) {
  RaceScene s;
  s.openLocation(1);
  s.chooseTrack(1);
  EXPECT_TRUE(s.mission().enabled());
  EXPECT_EQ(s.component<engine::UiWindow>("GuiSelect").state(), engine::UiWindow::State::Shown);
  EXPECT_EQ(s.mission().missionNumb, 1);
  s.chooseMedal(3);
  EXPECT_TRUE(s.mission().pStartMiss);
  EXPECT_TRUE(s.drone().pActive);
  // 25 s of gold and the start gate's 2 s, less the first tenth of a second of the race.
  EXPECT_NEAR(s.mission().pTimeMission, 27.0f, 0.2f);
  for (const char* gate : kTrack1Gates) s.flyThrough("Mishen_Track_1", gate);
  s.run(0.1);

  EXPECT_FALSE(s.mission().pStartMiss);
  EXPECT_EQ(text(s, "Title"), "Track 1 COMPLETE! ");
  const std::string stored = s.store->getString(foundation::timeKey(1, 1));
  EXPECT_NE(stored, "99:99:99");
  // Three parts of two digits and two colons; a time of 100 minutes or more would be longer.
  EXPECT_EQ(stored.size(), 8u);
  EXPECT_EQ(s.store->getInt(foundation::progressKey(1, 1)), 3);
  EXPECT_EQ(s.store->getInt(foundation::kGoldCountPref), 1);
  EXPECT_EQ(s.store->getInt(foundation::kEnabledLevels), 2);
  // The time, medal, gold counter and unlock had to be stored by now; the race and record counters
  // and the full text get another second.
  s.run(1.0);
  EXPECT_EQ(s.store->getInt(foundation::kRaceCountPref), 1);
  EXPECT_EQ(s.store->getInt(foundation::kRecordsCountPref), 1);
  // Built from the stored string, so the text on screen and the saved time must agree.
  EXPECT_NE(text(s, "Text").find("\nBest Time - " + stored + "\nBonus - 100 COINS \nYou Win - GOLD MEDAL"),
            std::string::npos)
      << text(s, "Text");
  EXPECT_TRUE(queued(s, 100));  // the gold bonus
  EXPECT_TRUE(queued(s, 20));   // the first race
  EXPECT_TRUE(s.object("Medal_Gold").activeSelf());
  EXPECT_FALSE(s.object("Medal_Null").activeSelf());
  EXPECT_EQ(s.log.errors().size(), 0u) << testing::PrintToString(s.log.errors());
}

TEST(Race, AFinishedDroneWokenByAPassingOpponentStaysWhereItStopped) {
  RaceScene s;
  s.openLocation(1);
  s.chooseTrack(1);
  s.chooseMedal(1);
  for (const char* gate : kTrack1Gates)
    if (std::string_view(gate) != "CheckPoint_Finish") s.flyThrough("Mishen_Track_1", gate);
  // The finish is flown under gravity, as in a race.
  auto& body = s.component<engine::Rigidbody>("Drone");
  body.useGravity = true;
  s.scene->find("Drone")->transform().setPosition(s.object("Mishen_Track_1").findChild("CheckPoint_Finish")->transform().position());
  s.run(0.1);
  ASSERT_EQ(text(s, "Title"), "Track 1 COMPLETE! ");
  const glm::vec3 stopped = s.scene->find("Drone")->transform().position();
  // Its collider is off after the finish. A push wakes it (an opponent flying past does), and it
  // must not drop through the ground.
  body.addForce({1.0f, 0.0f, 0.0f});
  s.run(3.0);
  EXPECT_NEAR(s.scene->find("Drone")->transform().position().y, stopped.y, 0.01f);
  EXPECT_EQ(text(s, "Title"), "Track 1 COMPLETE! ");
  // Back in free flight it falls and lands as ever.
  s.mission().ExitMission();
  s.run(3.0);
  EXPECT_LT(s.scene->find("Drone")->transform().position().y, stopped.y - 1.0f);
}

TEST(Race, TheDroneWaitsOnItsStartPointWithoutSinkingIntoTheGround) {
  // On these two starts a drone resting on the bare terrain slipped through it.
  struct Start {
    int location, track;
  };
  for (const Start start : {Start{2, 2}, Start{3, 3}}) {
    SCOPED_TRACE(start.location * 10 + start.track);
    RaceScene s;
    s.openLocation(start.location, 6);
    s.chooseTrack(start.track);
    s.run(3.0);
    EXPECT_GT(s.scene->find("Drone")->transform().position().y, -0.05f);
  }
}

TEST(Race, TheGunnersOfTheFirstTrackOfLocation2StandOnlyWhileThatTrackIsRaced) {
  // They stood beside the fifth track's start as well and shot the waiting drone.
  for (const int track : {5, 1}) {
    SCOPED_TRACE(track);
    RaceScene s;
    s.openLocation(2, 6);
    s.chooseTrack(track);
    s.chooseMedal(1);
    s.run(4.0);
    EXPECT_EQ(s.scene->find("Gunner_1") != nullptr, track == 1);  // finds active objects only
    EXPECT_FALSE(track == 5 && s.drone().pDead);
  }
}

TEST(Race, ACrashEndsTheRaceWithRaceOverAndStoresNothing) {
  RaceScene s;
  s.openLocation(1);
  s.chooseTrack(1);
  s.chooseMedal(1);
  s.flyThrough("Mishen_Track_1", "CheckPoint_02");
  // The race is ended by the message alone, without a physical crash, and its argument becomes the
  // text shown.
  foundation::send(*s.scene->find("Drone"), "FieldMission", std::string_view("You have Crashed!"));
  s.run(0.6);
  EXPECT_EQ(text(s, "Title"), "Race Over");
  EXPECT_EQ(text(s, "Text"), "You have Crashed!");
  EXPECT_FALSE(s.object("Button - Next_Race").activeSelf());
  EXPECT_TRUE(s.object("Button - Restart_Race").activeSelf());
  // Still the value of a track that was never completed, although one gate had been passed.
  EXPECT_EQ(s.store->getString(foundation::timeKey(1, 1)), "99:99:99");
  EXPECT_EQ(s.store->getInt(foundation::progressKey(1, 1)), 0);
  for (auto key : {foundation::kRaceCountPref, foundation::kRecordsCountPref, foundation::kBronzeCountPref})
    EXPECT_EQ(s.store->getInt(key), 0) << key;
  EXPECT_EQ(s.store->getInt(foundation::kEnabledLevels), 1);
}

TEST(Race, TimeRunsOutInTheFrameTheClockShowsZero) {
  RaceScene s;
  s.openLocation(1);
  s.chooseTrack(1);
  s.chooseMedal(3);
  // With 0.02-s frames this starts at 0.57. Three frames leave 0.51, which rounds to 1 and keeps
  // the race on; the fourth leaves 0.49, which rounds to 0. The half frame keeps float error away
  // from the 0.5 limit.
  s.mission().pTimeMission = 0.5f + 3.5f * RaceScene::kStep;  // four frames from 0.5 s
  s.steps(3);
  EXPECT_TRUE(s.mission().pStartMiss);
  s.steps(1);
  EXPECT_FALSE(s.mission().pStartMiss);
  EXPECT_EQ(text(s, "Text"), "Time Up!");
}

TEST(Race, ThreeLapsCountAtTheFinishGate) {
  RaceScene s;
  // All six tracks are unlocked, so that the button of track 6 can be pressed.
  s.openLocation(1, 6);
  s.chooseTrack(6);
  s.chooseMedal(1);
  const char* lap[] = {"CheckPoint_02", "CheckPoint_03", "CheckPoint_04", "CheckPoint_05",
                       "CheckPoint_06", "CheckPoint_07", "CheckPoint_Finish"};
  // Taken once before the laps: the same finish gate serves all three, and only its icon tells
  // whether the next pass ends the race.
  auto& finish = *s.object("Mishen_Track_6").findChild("CheckPoint_Finish")->getComponent<race::CharacterDamage_PickUp>();
  EXPECT_EQ(text(s, "Laps"), "1 of 3 Laps");
  for (const char* gate : lap) s.flyThrough("Mishen_Track_6", gate);
  EXPECT_EQ(text(s, "Laps"), "2 of 3 Laps");
  // The icon must wait for the last lap, or the gate would announce a finish one lap early.
  EXPECT_FALSE(finish.objFinishIco->activeSelf());
  for (const char* gate : lap) s.flyThrough("Mishen_Track_6", gate);
  EXPECT_EQ(text(s, "Laps"), "3 of 3 Laps");
  EXPECT_TRUE(finish.objFinishIco->activeSelf());
  EXPECT_TRUE(s.mission().pStartMiss);
  // The same seven gates a third time: they have to work again on every lap, and only this pass of
  // the finish ends the race.
  for (const char* gate : lap) s.flyThrough("Mishen_Track_6", gate);
  EXPECT_FALSE(s.mission().pStartMiss);
  EXPECT_EQ(text(s, "Title"), "Track 6 COMPLETE! ");
  // One more than the six tracks, so the count passes the last track once that is won.
  EXPECT_EQ(s.store->getInt(foundation::kEnabledLevels), 7);
  s.run(2.0);
  EXPECT_NE(text(s, "Text").find("\nCongratulations!\nYou opened all the Tracks!"), std::string::npos);
  // "Next" after the last track starts the first again.
  s.mission().NextMission();
  EXPECT_EQ(s.store->getInt(foundation::kCurrentSelectLevel), 1);
}

TEST(Race, ALowerMedalThanTheBestKeepsProgressButPaysTheBonus) {
  RaceScene s;
  s.openLocation(1);
  s.store->setInt(foundation::progressKey(1, 1), 3);
  // One hundredth of a second, which no flight here can beat, so the stored time has to survive.
  s.store->setString(foundation::timeKey(1, 1), "00:00:01");
  s.chooseTrack(1);
  s.chooseMedal(2);
  for (const char* gate : kTrack1Gates) s.flyThrough("Mishen_Track_1", gate);
  s.run(1.2);
  EXPECT_EQ(s.store->getInt(foundation::progressKey(1, 1)), 3);
  // The medal counter follows raised progress, and silver does not raise a stored 3. The 75-coin
  // bonus and the race counter below do not depend on that.
  EXPECT_EQ(s.store->getInt(foundation::kSilverCountPref), 0);
  EXPECT_EQ(s.store->getString(foundation::timeKey(1, 1)), "00:00:01");  // slower: kept
  EXPECT_NE(text(s, "Text").find("\nBest Time - 00:00:01"), std::string::npos);
  EXPECT_TRUE(queued(s, 75));
  EXPECT_EQ(s.store->getInt(foundation::kRaceCountPref), 1);
}

TEST(TrackMenu, ShowsMedalsAndBestTimesOfUnlockedTracksOnly) {
  RaceScene s;
  // Stored before openLocation, whose first frame already has to show them in the menu.
  s.store->setInt(foundation::progressKey(1, 1), 2);
  s.store->setString(foundation::timeKey(1, 1), "00:31:20");
  s.store->setInt(foundation::progressKey(2, 1), 3);  // another location's medal is not shown here
  s.openLocation(1, 2);
  engine::GameObject& first = s.object("Button - Track_1");
  EXPECT_TRUE(first.findChild("Silver")->activeSelf());
  EXPECT_FALSE(first.findChild("Gold")->activeSelf());
  EXPECT_EQ(first.findChild("Best")->getComponent<engine::UiText>()->text, "Best Time 00:31:20");
  // Unlocked but never completed: the time label is visible yet empty, instead of showing
  // 99:99:99.
  engine::GameObject& second = s.object("Button - Track_2");
  EXPECT_TRUE(second.findChild("Null")->activeSelf());
  EXPECT_TRUE(second.findChild("Best")->activeSelf());
  EXPECT_EQ(second.findChild("Best")->getComponent<engine::UiText>()->text, "");
  // Beyond the two unlocked tracks the button cannot be pressed, and even the empty medal and the
  // time label are hidden.
  engine::GameObject& third = s.object("Button - Track_3");
  EXPECT_FALSE(third.getComponent<engine::UiButton>()->interactable);
  EXPECT_FALSE(third.findChild("Null")->activeSelf());
  EXPECT_FALSE(third.findChild("Best")->activeSelf());
}

}  // namespace
}  // namespace race_test
