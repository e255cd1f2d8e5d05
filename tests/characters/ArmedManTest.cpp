#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/ZMEN_AI.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/SceneMessages.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::ZMEN_AI;

class ArmedManTest : public CharactersTest {
protected:
  /// A rifleman ("ZMen") standing at `position` with the armed man's clips, his range fixed
  /// at 18 m after his start, and a template for his shot sound so that shots can be counted.
  ZMEN_AI& armedMan(glm::vec3 position, bool gun = true) {
    engine::GameObject& m = scene.createObject("ZMen");
    m.transform().setPosition(position);
    auto& volume = m.addComponent<engine::BoxCollider>();
    volume.setSize({0.6f, 1.8f, 0.6f});
    volume.setCenter({0, 0.9f, 0});
    engine::GameObject& bodyObject = scene.createObject("Body", &m);
    auto& animation = bodyObject.addComponent<engine::Animation>();
    for (const char* clip : {"maleFireRifle", "maleWalk", "maleIdle", "maleRun", "maleGetHit", "maleDeath01",
                             "maleDeath02", "maleDeath03"})
      animation.addClip(std::string("anim/armed_man.json#") + clip, clip);
    auto& ai = m.addComponent<ZMEN_AI>();
    ai.obj_Animate = bodyObject.handle();
    ai.ifNotPatroll = true;
    ai.ifGun = gun;
    ai.voice_attack = shotSound;
    steps(1);
    ai.Dist_to_Target_Max = 18.0f;
    return ai;
  }
  int shots() const { return int(named("Shot(Clone)").size()); }

  engine::Prefab shotSound = prefab("Shot");
};

// A slow drone takes 30 or 100, and every 100 breaks one of its four parts; a fast one is shot
// at but never hit.
TEST_F(ArmedManTest, HitsOnlyASlowDroneAndAHeavyWoundBreaksAPart) {
  for (const float speedMeasure : {5.0f, 20.0f}) {
    SCOPED_TRACE(speedMeasure);
    const int before = shots();
    ZMEN_AI& man = armedMan({speedMeasure * 50.0f, 0, 0});
    Heard& drone = listener("Drone", man.transform().position() + glm::vec3(0, 1.5f, 10));
    drone.pSpeedReal = speedMeasure;
    seconds(40.0f);
    EXPECT_EQ(man.obj_Attaked.get(), &drone.gameObject());
    EXPECT_GT(shots() - before, 20);
    if (speedMeasure > 10.0f) {
      EXPECT_EQ(drone.count("GetHit"), 0);
    } else {
      int light = 0, heavy = 0;
      for (const auto& [message, damage] : drone.log) {
        light += message == "GetHit" && damage == 30.0f;
        heavy += message == "GetHit" && damage == 100.0f;
      }
      EXPECT_EQ(light + heavy, drone.count("GetHit"));
      EXPECT_GT(light, 5);
      EXPECT_GT(heavy, 5);
      EXPECT_EQ(int(drone.broken.size()), heavy);
      for (const std::string& part : drone.broken)
        EXPECT_TRUE(part == "PROP_FL_LUCH" || part == "PROP_FR_LUCH" || part == "CAM_LUCH" || part == "UP_LUCH") << part;
    }
    drone.gameObject().destroy();
    steps(1);
  }
}

// Touching a civilian he walks aside on a heading of his own (the civilian's yaw + RandRot + 90
// degrees) and does nothing else; clear of him, the next look ends the sidestep.
TEST_F(ArmedManTest, SidestepsACivilianHeTouches) {
  ZMEN_AI& man = armedMan({0, 0, 0});
  engine::GameObject& civilian = box("Men", {0.3f, 0, 0.1f}, glm::vec3(0.5f));
  civilian.transform().setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
  seconds(1.05f);
  ASSERT_TRUE(man.ifContactToZomb);
  EXPECT_EQ(man.ContactTrans.get(), &civilian);
  const glm::vec3 from = man.transform().position();
  seconds(0.4f);
  const glm::vec3 moved = man.transform().position() - from;
  const glm::vec3 aside =
      glm::angleAxis(glm::radians(30.0f + man.RandRot + 90.0f), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::length(moved), man.pSpeedWalk * 0.4f, 0.03f);
  EXPECT_NEAR(glm::dot(glm::normalize(moved), aside), 1.0f, 1e-3f);
  seconds(0.7f);
  EXPECT_FALSE(man.ifContactToZomb);
}

TEST_F(ArmedManTest, DoesNotSeeTheDroneThroughAWall) {
  ZMEN_AI& man = armedMan({0, 0, 0});
  box("Wall", {0, 1, 5}, {6, 4, 0.4f});
  listener("Drone", {0, 1.5f, 10});
  seconds(3.0f);
  EXPECT_EQ(man.obj_Attaked, man.IdleTargetObj);
  EXPECT_EQ(shots(), 0);
}

// Unarmed, he runs at the drone from 15 m and strikes it once within 2 m.
TEST_F(ArmedManTest, UnarmedHeRunsInAndStrikes) {
  ZMEN_AI& man = armedMan({0, 0, 0}, false);
  Heard& drone = listener("Drone", {0, 0.5f, 15});
  seconds(1.2f);
  EXPECT_EQ(man.pSpeed, man.pSpeedRun);
  EXPECT_EQ(drone.count("GetHit"), 0);
  seconds(5.0f);
  ASSERT_GT(drone.count("GetHit"), 0);
  EXPECT_EQ(drone.log.front(), (std::pair<std::string, float>{"GetHit", 30.0f}));
  EXPECT_LT(glm::distance(man.transform().position(), drone.transform().position()), 2.5f);
}

TEST_F(ArmedManTest, ADeadManStaysEightSecondsAndGoesWithHisIdleTarget) {
  ZMEN_AI& man = armedMan({0, 0, 0});
  foundation::send(man.gameObject(), "ApplyDamage", 150.0f);
  EXPECT_FALSE(man.ifAlive);
  EXPECT_EQ(named("IdleTargetObj").size(), 1u);
  seconds(7.9f);
  EXPECT_EQ(named("ZMen").size(), 1u);
  seconds(0.2f);
  EXPECT_TRUE(named("ZMen").empty());
  EXPECT_TRUE(named("IdleTargetObj").empty());
}

}  // namespace
}  // namespace characters_test
