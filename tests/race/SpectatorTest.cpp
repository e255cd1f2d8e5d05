/*
 * Loads a group of three animated spectators under one object that holds the sound and the group's
 * Chelovec_anim, then starts the cheering directly or through a hit on one of them. The checks
 * count how many are cheering and whether the sound plays, before, during and after the cheer.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "race/Chelovec_anim.h"
#include "tests/race/RaceFixture.h"

namespace race_test {
namespace {

// A crowd of three with a hit box on the first; `cheering` counts those not idling.
struct Crowd {
  Crowd() {
    s.load(nlohmann::json::parse(R"json({"objects": [{"name": "Spectators", "components": [
      {"class": "AudioSource", "settings": {"playOnAwake": false}},
      {"class": "Chelovec_anim", "settings": {"AudioStart": "bonus", "AudioClap": "coin"}}], "children": [
      {"prefab": "prefabs/bodies/spectator.json", "name": "S1", "children": [{"name": "Hit_Box",
        "components": [{"class": "Audience_Damage"}]}]},
      {"prefab": "prefabs/bodies/spectator.json", "name": "S2"},
      {"prefab": "prefabs/bodies/spectator.json", "name": "S3"}]}]})json"));
    // Two frames let the group start up before a test gives it a motion.
    s.steps(2);
  }
  int cheering() {
    int n = 0;
    for (const char* name : {"S1", "S2", "S3"}) {
      auto& a = s.component<engine::Animation>(name);
      // Either motion counts, so a test does not depend on which one a spectator plays.
      if (a.isPlaying("celebration") || a.isPlaying("applause")) ++n;
    }
    return n;
  }
  bool sounding() { return s.component<engine::AudioSource>("Spectators").isPlaying(); }
  RaceScene s;
};

TEST(Spectators, CheerWithASoundForFourSecondsThenCalmDown) {
  Crowd c;
  EXPECT_EQ(c.cheering(), 0);
  c.s.component<race::Chelovec_anim>("Spectators").Anim_People(2);
  c.s.steps(1);
  EXPECT_TRUE(c.sounding());
  c.s.run(1.0);
  EXPECT_EQ(c.cheering(), 3);
  // Together with the first second this makes 4.5 s, past the end of the four-second cheer.
  c.s.run(3.5);
  EXPECT_EQ(c.cheering(), 0);
  EXPECT_FALSE(c.sounding());
  c.s.component<race::Chelovec_anim>("Spectators").Anim_People(7);  // not a motion: nothing
  c.s.run(0.5);
  EXPECT_EQ(c.cheering(), 0);
}

TEST(Spectators, AHitOnOneMakesTheWholeGroupCheer) {
  Crowd c;
  // The hit box sits under S1, so the hit has to reach the group's component above it for S2 and
  // S3 to join in.
  c.s.component<race::Audience_Damage>("Hit_Box").GetHit(5.0f);
  c.s.run(0.5);
  EXPECT_EQ(c.cheering(), 3);
  EXPECT_EQ(c.s.log.errors().size(), 0u) << testing::PrintToString(c.s.log.errors());
}

}  // namespace
}  // namespace race_test
