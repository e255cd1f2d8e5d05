#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "tests/drone/DroneFixture.h"

namespace {

using drone_test::DroneScene;

// The size is the full extent and the position the centre: a wall 1 m thick at z = 20 has its near
// face at 19.5. The tag decides how the drone reacts to the touch.
nlohmann::json staticBox(const std::string& name, const std::string& tag, glm::vec3 p, glm::vec3 size) {
  return {{"name", name},
          {"tag", tag},
          {"transform", {{"position", {p.x, p.y, p.z}}}},
          {"components", {{{"class", "BoxCollider"}, {"settings", {{"size", {size.x, size.y, size.z}}}}}}}};
}

struct WallCase {
  float speed;
  bool expert;
  float damage;
  bool crash;
};

TEST(DroneDamage, WallHitsByImpactSpeedInBothModes) {
  // The same speeds run in both modes: 7 m/s is free and 10 m/s costs 4 in either, while 20 m/s
  // costs 20 for a novice and crashes an expert. The damage in a crash row is not compared.
  const WallCase cases[] = {
      {7.0f, false, 0.0f, false},  {10.0f, false, 4.0f, false}, {20.0f, false, 20.0f, false},
      {7.0f, true, 0.0f, false},   {10.0f, true, 4.0f, false},  {20.0f, true, 0.0f, true},
  };
  for (const auto& c : cases) {
    DroneScene s;
    drone_test::startBareDrone(s, nlohmann::json::array({staticBox("Wall", "Untagged", {0, 5, 20}, {20, 10, 1})}));
    auto& d = s.drone();
    d.ExpertMode = c.expert;
    // Far enough for a speed sample before the touch.
    s.coast({0.0f, 5.0f, 19.5f - 0.16f - c.speed * 0.25f}, {0.0f, 0.0f, c.speed});
    const float before = d.hitPoints;
    // The drone was placed 0.25 s of flight from the wall, 2.5 m at 10 m/s, so the touch falls
    // inside these 0.4 s.
    s.run(0.4);
    SCOPED_TRACE(testing::Message() << c.speed << " m/s, expert " << c.expert);
    // The drain is taken per step: 0.4 / 0.02 gives 20 steps' worth on top of the damage.
    const float drained = 0.4f / DroneScene::kStep * d.pSpeedRazryadBattary;
    if (c.crash) {
      EXPECT_TRUE(d.pDead);
    } else {
      EXPECT_FALSE(d.pDead);
      EXPECT_NEAR(before - d.hitPoints, c.damage + drained, 0.05f);
    }
  }
}

TEST(DroneDamage, APartBreakingOffInsideTheDroneIsNoImpact) {
  DroneScene s;
  drone_test::startBareDrone(s);
  auto& d = s.drone();
  s.coast({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 10.0f});
  s.run(0.2);  // sampled: a touch now would cost 4 %
  const float before = d.hitPoints;
  foundation::send(*s.scene->find("Drone"), "BrokeParts", std::string_view("Part"));
  s.steps(5);
  // Without a parent the part has really come off, so its collider is no longer the drone's own
  // when the steps run.
  EXPECT_EQ(s.scene->findAllNamed("Part").front()->parent(), nullptr);
  EXPECT_NEAR(before - d.hitPoints, 5 * d.pSpeedRazryadBattary, 1e-4f);
}

TEST(DroneDamage, WaterTakesTheChargeCrashesAndLetsTheDroneSinkForTwoSeconds) {
  DroneScene s;
  drone_test::startBareDrone(s, nlohmann::json::array({staticBox("Water", "waters", {0, 1, 5}, {10, 0.2, 10})}));
  auto& d = s.drone();
  // The water's surface lies at 1.1 m; sinking at 2 m/s covers 0.6 m in the 0.3 s below, enough to
  // reach it from 1.5 m.
  s.coast({0.0f, 1.5f, 5.0f}, {0.0f, -2.0f, 0.0f});
  s.run(0.3);
  EXPECT_TRUE(d.pDead);
  EXPECT_LT(d.hitPoints, 0.0f);
  engine::Collider* water = s.scene->find("Water")->getComponent<engine::Collider>();
  // The crash turns the water into a trigger so the drone can pass through it, and the collider
  // must become solid again afterwards.
  EXPECT_TRUE(water->isTrigger());
  s.run(2.0);
  EXPECT_FALSE(water->isTrigger());
}

TEST(DroneDamage, LandingOnTheSideCrashes) {
  // A roll of 285 degrees is the same as -75, so the angles have to be read as wrapped. Roll
  // crashes at 75 degrees from level, while pitch still survives 75 and crashes at 85.
  const struct {
    glm::vec3 euler;
    bool crash;
  } cases[] = {{{85, 0, 0}, true}, {{0, 0, 285}, true}, {{75, 0, 0}, false}, {{0, 0, 0}, false}};
  for (const auto& c : cases) {
    DroneScene s;
    drone_test::startBareDrone(s);
    s.drone().MaxAngel = 0;
    // The ground's top is at 0, so this height puts the drone right at it. With both velocities at
    // zero, a crash can come only from the attitude.
    s.scene->find("Drone")->transform().setPosition({0.0f, 0.16f, 0.0f});
    s.scene->find("Drone")->transform().setRotation(engine::eulerToQuat(c.euler));
    s.body().setVelocity(glm::vec3(0.0f));
    s.body().setAngularVelocity(glm::vec3(0.0f));
    s.steps(3);
    EXPECT_EQ(s.drone().pDead, c.crash) << c.euler.x << " " << c.euler.z;
  }
}

struct HitCase {
  float damage;
  bool timerSet;
};

TEST(DroneDamage, HitEffectsAreRateLimitedAndIgnoredBelowZero) {
  // The damage comes off in all four cases; only the timer differs. 2.0 and 0.5 leave it unset,
  // although 1.0 between them sets it.
  const HitCase cases[] = {{3.0f, true}, {1.0f, true}, {2.0f, false}, {0.5f, false}};
  for (const auto& c : cases) {
    DroneScene s;
    drone_test::startBareDrone(s);
    auto& d = s.drone();
    const float before = d.hitPoints;
    d.ApplyDamage(c.damage);
    EXPECT_FLOAT_EQ(d.hitPoints, before - c.damage);
    EXPECT_EQ(d.gotHitTimer > 0.0f, c.timerSet) << c.damage;
  }
  DroneScene s;
  drone_test::startBareDrone(s);
  // A charge already below zero is left alone: the hit of 10 must not turn -0.5 into -10.5.
  s.drone().hitPoints = -0.5f;
  s.drone().ApplyDamage(10.0f);
  EXPECT_FLOAT_EQ(s.drone().hitPoints, -0.5f);
}

TEST(DroneDamage, EmptyBatteryCrashesAndAFurtherCrashDoesNothing) {
  DroneScene s;
  drone_test::startBareDrone(s);
  auto& d = s.drone();
  d.hitPoints = 0.001f;
  s.steps(1);
  EXPECT_TRUE(d.pDead);
  EXPECT_FALSE(d.pActive);
  EXPECT_FLOAT_EQ(s.scene->clock().timeScale(), 0.3f);
  // A marker set after the crash: a second "Detonate" must return before it touches the count.
  d.pTempBonusCount = 5;
  foundation::send(*s.scene->find("Drone"), "Detonate");
  EXPECT_EQ(d.pTempBonusCount, 5);
}

TEST(DroneDamage, RestartsAfterCrashesKeepOneWindCycleAndOneSurvey) {
  DroneScene s;
  drone_test::startBareDrone(s);
  std::vector<std::size_t> liveAfterEachStart;
  for (int crash = 0; crash < 4; ++crash) {
    foundation::send(*s.scene->find("Drone"), "Detonate");
    s.run(1.5 / 0.3 + 3.5);  // the crash in slow motion, then the 3 s hold of the start-up
    ASSERT_FALSE(s.drone().pDead) << "crash " << crash;
    liveAfterEachStart.push_back(s.scene->sequences().count());
  }
  // The first crash may leave a one-off behind (its slow-motion clock); later ones add nothing.
  EXPECT_EQ(liveAfterEachStart[1], liveAfterEachStart.back()) << testing::PrintToString(liveAfterEachStart);
}

// The full drone of the game, flying.
class FullDrone : public testing::Test {
protected:
  // The mode is stored before the load so that the drone starts with it. The score can be set only
  // once the drone exists, and the 3.1 s take it past its three seconds of holding.
  void start(bool expert) {
    drone_test::presetFlightKeys(*s.store);
    s.store->setInt(foundation::kIsExpertModePref, expert ? 1 : 0);
    s.load(nlohmann::json{
        {"objects",
         {staticBox("Ground", "Untagged", {0, -0.5, 0}, {100, 1, 100}),
          {{"name", "Check_Finish_all"}, {"children", {{{"name", "Start_1"}, {"transform", {{"position", {0, 0.5, 0}}}}}}}},
          {{"prefab", "prefabs/drone.json"}}}}});
    s.drone().pMyScore = 100;
    s.run(3.1);
  }
  // A post with `tag` that only the front-left propeller volume reaches.
  void postAtFrontLeftBlade(const std::string& tag) {
    // The blade's position is read from the flying drone, and the load adds the post to the
    // running scene. Steps should follow directly, before the drone drifts away from it.
    const glm::vec3 fl = s.scene->findAllNamed("PROP_FL").front()->transform().position();
    s.load(nlohmann::json{{"objects", {staticBox("Post", tag, fl + glm::vec3(-0.1f, 0, 0.1f), {0.1f, 3.0f, 0.1f})}}});
  }
  engine::ParticleSystem& particles(const char* name) {
    return *s.scene->findAllNamed(name).front()->getComponent<engine::ParticleSystem>();
  }
  DroneScene s;
};

using PropellerStrike = FullDrone;

TEST_F(PropellerStrike, NoviceLosesFivePercentOnceAndTheBladeFliesOffAndIsCharged) {
  start(false);
  postAtFrontLeftBlade("Untagged");
  auto& d = s.drone();
  const float before = d.hitPoints;
  engine::GameObject* blade = s.scene->findAllNamed("propeller_4_400_1").front();
  engine::GameObject* set = s.scene->findAllNamed("Motors_4_400").front();
  s.steps(3);
  EXPECT_NEAR(before - d.hitPoints, 5.0f + 3 * d.pSpeedRazryadBattary, 1e-3f);
  EXPECT_FALSE(d.pDead);
  EXPECT_EQ(blade->parent(), nullptr);
  EXPECT_THAT(d.arrScore, testing::Not(testing::Contains(-1))) << "the blade is charged only once it is back";
  s.run(3.0);
  EXPECT_EQ(blade->parent(), set);
  EXPECT_EQ(d.pScoreName, "Buy Blade");
  ASSERT_FALSE(d.arrScore.empty());
  EXPECT_EQ(d.arrScore.back(), -1);
}

TEST_F(PropellerStrike, ExpertCrashes) {
  start(true);
  postAtFrontLeftBlade("Untagged");
  s.steps(3);
  EXPECT_TRUE(s.drone().pDead);
}

TEST_F(PropellerStrike, FoliagePlaysTheBladesLeafParticles) {
  start(false);
  engine::ParticleSystem& leaves = particles("Leaves");  // the front-left blade's
  EXPECT_FALSE(leaves.isPlaying());
  EXPECT_FALSE(leaves.emissionEnabled) << "held with emission off until foliage";
  postAtFrontLeftBlade("leaves");
  s.steps(2);
  EXPECT_TRUE(leaves.isPlaying());
  EXPECT_TRUE(leaves.emissionEnabled);
  EXPECT_GT(leaves.particleCount(), 0);
  // The foliage drags the blade's side down: the left of the first-person picture sinks, at the
  // drone's capped spin rather than at hundreds of turns a second.
  s.steps(8);
  EXPECT_LE(glm::length(s.body().angularVelocity()), 7.0f + 1e-3f) << "the drone's spin is capped";
  // The camera's right axis points up by more than 0.1, a roll of about 6 degrees, which means its
  // left side has dropped.
  EXPECT_GT(s.drone().cam_weapon.get()->transform().right().y, 0.1f);
}

TEST_F(FullDrone, HitSparksAndWaterSplashPlayAtTheDroneAndTheNextStartUpPutsThemAway) {
  start(false);
  engine::ParticleSystem& sparks = particles("Collision_Sparks");
  engine::ParticleSystem& splash = particles("Collision_Splash");
  EXPECT_FALSE(sparks.isPlaying());
  s.drone().ApplyDamage(5.0f);  // a big hit
  EXPECT_TRUE(sparks.isPlaying());
  const glm::vec3 drone = s.scene->find("Drone")->transform().position();
  EXPECT_LT(glm::distance(sparks.transform().position(), drone), 1e-3f);

  // This water lies 5 m to the side at the drone's height, its surface 0.1 m above that. Starting
  // 0.5 m up, the drone sinks the 0.4 m to it in 0.2 s.
  s.load(nlohmann::json{{"objects", {staticBox("Water", "waters", drone + glm::vec3(0, 0, 5), {10, 0.2f, 10})}}});
  s.coast(drone + glm::vec3(0, 0.5f, 5), {0.0f, -2.0f, 0.0f});
  s.run(0.3);
  ASSERT_TRUE(s.drone().pDead);
  EXPECT_TRUE(splash.isPlaying());


  // Both still flying when the drone starts again (a crash's restart).
  sparks.play();
  // Both systems are played afresh, so the checks below don't depend on how much of the earlier
  // effects is left.
  splash.play();
  s.drone().startSequence(s.drone().StartDrone());
  // The two are put away differently: the splash is stopped, while the sparks are paused and
  // emptied.
  EXPECT_FALSE(splash.isPlaying());
  EXPECT_TRUE(sparks.isPaused());
  EXPECT_EQ(sparks.particleCount(), 0) << "no sparks left hanging where the drone crashed";
}

}  // namespace
