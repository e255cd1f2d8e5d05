/*
 * Checks a computer-flown drone and a blinking lamp, first through static formulas and then in a
 * small scene that placeBot builds. There a path object moves along a straight line and the bot
 * chases it, so most checks compare the two positions or their moving flags. The bot's sequences
 * have to run in order: startRace inside placeBot, then StartingRace, and only then Detonate.
 */
#include <gtest/gtest.h>

#include "engine/nav/WaypointPathMover.h"
#include "foundation/StoreKeys.h"
#include "race/Drone_bot_move.h"
#include "race/Lampochki.h"
#include "tests/race/RaceFixture.h"

namespace race_test {
namespace {

TEST(Opponent, ThrustAndPathSpeedGrowWithTheTrack) {
  // Below a distance of 2 there is no thrust; from 2 on it is the base plus track / 2.45, and
  // distance no longer matters. Track 6 at distance 30 gives 3 + 2.449 = 5.449.
  const struct {
    float distance, track, thrust;
  } cases[] = {{1.9f, 1.0f, 0.0f}, {2.0f, 1.0f, 3.0f + 1.0f / 2.45f}, {30.0f, 6.0f, 3.0f + 6.0f / 2.45f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(race::Drone_bot_move::thrustFactor(3.0f, c.distance, c.track), c.thrust);
  EXPECT_DOUBLE_EQ(race::Drone_bot_move::startDelay("Drone_Bot_3"), 0.1);
  EXPECT_DOUBLE_EQ(race::Drone_bot_move::startDelay("Drone_Bot_4"), 0.6);
  EXPECT_DOUBLE_EQ(race::Drone_bot_move::startDelay("Drone_Bot_6"), 0.95);
  EXPECT_DOUBLE_EQ(race::Drone_bot_move::startDelay("Drone_Bot_9"), 0.0);
}

// A bot on flat ground with its path object on a straight line, placed for track `track`.
void placeBot(RaceScene& s, int track) {
  // Stored before the load, so the track is already there for anything that reads it at start-up.
  s.store->setInt(foundation::kCurrentSelectLevel, track);
  s.load(nlohmann::json::parse(R"json({"objects": [
    {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
     "components": [{"class": "BoxCollider", "settings": {"size": [400, 1, 400]}}]},
    {"name": "Start_Race_6", "transform": {"position": [0, 0.2, 0]}},
    {"name": "Path_point (3)", "components": [{"class": "WaypointPathMover",
     "settings": {"points": [[0, 2, 0], [0, 2, 200]], "loop": false}}]},
    {"prefab": "prefabs/race_bot_6.json"}]})json"));
  engine::GameObject& bot = s.object("Drone_Bot_6");
  auto& move = *bot.getComponent<race::Drone_bot_move>();
  move.SetTarget(s.scene->find("Path_point (3)"));
  move.startSequence(move.startRace(s.scene->find("Start_Race_6")));
  // One second outlasts the 0.95 s that startDelay gives Drone_Bot_6.
  s.run(1.0);
}

TEST(Opponent, ChasesItsPathObjectAtThePaceOfTheTrack) {
  RaceScene s;
  placeBot(s, 6);
  auto& move = s.component<race::Drone_bot_move>("Drone_Bot_6");
  EXPECT_FLOAT_EQ(move.difficulityBot, 6.0f);
  EXPECT_FALSE(move.ifLive);
  move.startSequence(move.StartingRace());
  s.run(4.0);
  EXPECT_TRUE(move.ifLive);
  EXPECT_FLOAT_EQ(s.component<engine::WaypointPathMover>("Path_point (3)").speed, 13.5f);
  // Four seconds at 13.5 make 54 units, well short of the 200-unit line, so the path object is
  // still under way when the two are compared.
  const float pathZ = s.object("Path_point (3)").transform().position().z;
  const float botZ = s.object("Drone_Bot_6").transform().position().z;
  EXPECT_GT(botZ, 20.0f);
  EXPECT_LT(pathZ - botZ, 15.0f) << "keeps up with its path object";
}

TEST(Opponent, ACrashPausesThePathAndTheBotGoesOnFromItFiveSecondsLater) {
  RaceScene s;
  placeBot(s, 1);
  auto& move = s.component<race::Drone_bot_move>("Drone_Bot_6");
  move.startSequence(move.StartingRace());
  s.run(3.0);
  move.startSequence(move.Detonate());
  EXPECT_FALSE(move.ifLive);
  EXPECT_FALSE(s.component<engine::WaypointPathMover>("Path_point (3)").isMoving);
  // The runs of 4.9 s and 0.2 s bracket the five-second wait from both sides.
  s.run(4.9);
  EXPECT_FALSE(move.ifLive);
  s.run(0.2);
  EXPECT_TRUE(move.ifLive);
  // The path stood still during the wait, so a bot that goes on from it must be close to it now.
  EXPECT_LT(glm::distance(s.object("Drone_Bot_6").transform().position(),
                          s.object("Path_point (3)").transform().position()), 3.0f);
}

TEST(Lamp, GoesDarkOncePerPeriodForThreeSecondsAndEndsLit) {
  RaceScene s;
  placeBot(s, 1);
  s.run(2.5);  // past the lamp's own run at start-up
  auto& lamp = s.component<race::Lampochki>("Lamp");
  ASSERT_TRUE(lamp.pComplAnim);
  lamp.AnimLampochki(0.4f);
  lamp.AnimLampochki(2.0f);  // ignored: a run is on
  EXPECT_FLOAT_EQ(lamp.pDelta, 0.4f);
  int darkFrames = 0;
  for (int i = 0; i < 150; ++i) {
    s.steps(1);
    if (!lamp.lampa_Corp->activeSelf()) ++darkFrames;
  }
  // 0.05 s of dark per 0.4 s over 3 s: about seven periods of two or three 0.02-s frames.
  EXPECT_GE(darkFrames, 7);
  // The upper limit is eight periods, since 3 / 0.4 = 7.5 rounds up, of three dark frames each.
  EXPECT_LE(darkFrames, 24);
  EXPECT_TRUE(lamp.pComplAnim);
  EXPECT_TRUE(lamp.lampa_Corp->activeSelf());
}

}  // namespace
}  // namespace race_test
