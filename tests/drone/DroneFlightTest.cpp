#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "foundation/StoreKeys.h"
#include "tests/drone/DroneFixture.h"

namespace {

using drone_test::DroneScene;

nlohmann::json wallAt(glm::vec3 p, glm::vec3 size) {
  return {{"name", "Wall"},
          {"transform", {{"position", {p.x, p.y, p.z}}}},
          {"components", {{{"class", "BoxCollider"}, {"settings", {{"size", {size.x, size.y, size.z}}}}}}}};
}

TEST(DroneFlight, StartsOnTheSelectedTrackAfterThreeSecondsOfHolding) {
  DroneScene s;
  drone_test::presetFlightKeys(*s.store);
  // Must be stored before the load, since the drone picks its start point from it: 2 leads to
  // Start_2.
  s.store->setInt(foundation::kCurrentSelectLevel, 2);
  s.loadFile("scenes/test_ground.json");
  s.drone().pMyScore = 100;
  s.steps(1);
  const glm::vec3 start2 = s.scene->find("Start_2")->transform().position();
  EXPECT_LT(glm::distance(s.scene->find("Drone")->transform().position(), start2), 0.05f);
  EXPECT_FALSE(s.drone().pActive);
  // While held, the drone counts as dead as well as inactive; both flags change together at the
  // end.
  EXPECT_TRUE(s.drone().pDead);
  // With the first step this makes 2.92 s, just short of the three seconds; the next 0.2 s passes
  // them.
  s.run(2.9);
  EXPECT_FALSE(s.drone().pActive);
  s.run(0.2);
  EXPECT_TRUE(s.drone().pActive);
  EXPECT_FALSE(s.drone().pDead);
  EXPECT_EQ(s.drone().endPosition, start2);
}

TEST(DroneFlight, FullThrottleClimbIsCutAtFifteenMetresPerSecond) {
  DroneScene s;
  drone_test::startBareDrone(s);
  s.store->setInt(foundation::kCurrentMotorProgressPref, 3);
  // The drone has already started, so storing the motor would not reach it; this call fits the
  // motor to the running drone.
  s.drone().ChangeMotor(3);
  s.input.setAxis("Vertical key", 1.0f);
  float fastest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    s.steps(1);
    fastest = std::max(fastest, s.body().velocity().y);
  }
  // One step of 2.6 g on top of the limit at most, then the cut holds it there.
  EXPECT_GT(fastest, 15.0f);
  // The bound is 15 + 26 * 0.02 = 15.52 m/s.
  EXPECT_LT(fastest, 15.0f + 26.0f * DroneScene::kStep);
}

TEST(DroneFlight, HandsOffDroneLevelsItselfAndSteeringUsesTheStrongDivisor) {
  DroneScene s;
  drone_test::startBareDrone(s);
  s.scene->find("Drone")->transform().setRotation(engine::eulerToQuat({15.0f, 0.0f, 0.0f}));
  s.steps(2);
  EXPECT_TRUE(s.drone().ifStabil);
  EXPECT_FLOAT_EQ(s.drone().SpeedAngelStabil, 150.0f);
  const float before = s.drone().pTempNaklonX;
  s.run(1.0);
  EXPECT_LT(s.drone().pTempNaklonX, before);
  // Levelling may overshoot by less than one degree.
  EXPECT_GT(s.drone().pTempNaklonX, -1.0f);

  s.input.setAxis("Horizontal_key", 0.5f);
  s.steps(2);
  EXPECT_FALSE(s.drone().ifStabil);
  // Steering drops the value from 150 to 30, a fifth of the hands-off one.
  EXPECT_FLOAT_EQ(s.drone().SpeedAngelStabil, 30.0f);
}

// Vertical velocity after two steps hovering at `height`, with or without the height sensor.
float vyAfterHover(bool sensor, float height) {
  DroneScene s;
  drone_test::startBareDrone(s);
  s.drone().ifSensorUltra = sensor;
  s.scene->find("Drone")->transform().setPosition({0.0f, height, 0.0f});
  s.scene->find("Drone")->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  s.body().setAngularVelocity(glm::vec3(0.0f));
  s.body().setVelocity(glm::vec3(0.0f));
  s.steps(2);
  return s.body().velocity().y;
}

TEST(DroneFlight, GroundCushionOnlyWithTheHeightSensorBelowOneAndAHalfMetres) {
  // The three forces fit 0.75 * (1.5 - height), cut off at zero: 0.75 N at 0.5 m, 0.375 N at 1 m
  // and nothing at 1.6 m.
  const struct {
    bool sensor;
    float height;
    float push;  // expected upward force, N, at half throttle
  } cases[] = {{true, 0.5f, 0.75f}, {true, 1.0f, 0.375f}, {true, 1.6f, 0.0f}};
  for (const auto& c : cases) {
    // Both runs use the same seed, height and stillness, so gravity, throttle and wind cancel in
    // the difference and only the cushion remains.
    const float dv = vyAfterHover(c.sensor, c.height) - vyAfterHover(false, c.height);
    // Two steps of the push, each followed by the drag of 0.3 per second.
    const float keep = 1.0f - 0.3f * DroneScene::kStep;
    // At 0.5 m one step adds 0.75 / 1.2 * 0.02 = 0.0125 m/s. The first push is dragged twice and
    // the second once, which gives 0.0125 * 1.982, about 0.0248 m/s.
    EXPECT_NEAR(dv, c.push / 1.2f * DroneScene::kStep * (keep * keep + keep), 2e-4f) << c.height;
  }
}

TEST(DroneFlight, WindShareByFrameAndTheWallShelter) {
  const struct {
    int frame;
    bool wall;
    float share;
  } cases[] = {{1, false, 2.0f / 3.0f}, {2, false, 0.5f}, {3, false, 1.0f / 3.0f}, {2, true, 0.0f}};
  for (const auto& c : cases) {
    DroneScene s;
    drone_test::startBareDrone(s, c.wall ? nlohmann::json::array({wallAt({10, 2, 0}, {1, 10, 10})})
                                         : nlohmann::json::array());
    auto& d = s.drone();
    d.pCurrentSelFrameProgress = c.frame;
    d.pForceUp = 0.0f;
    s.steps(1);
    d.pWind = -3.0f;
    s.body().setVelocity(glm::vec3(0.0f));
    s.steps(1);
    EXPECT_FLOAT_EQ(d.pWindStena, c.wall ? 0.0f : 1.0f);
    const float expected = -3.0f * c.share / s.body().mass() * DroneScene::kStep * (1.0f - 0.3f * DroneScene::kStep);
    EXPECT_NEAR(s.body().velocity().x, expected, 1e-4f) << "frame " << c.frame << " wall " << c.wall;
  }
}

TEST(DroneFlight, TurbulenceActsEvenWhenSheltered) {
  DroneScene s;
  drone_test::startBareDrone(s, nlohmann::json::array({wallAt({10, 2, 0}, {1, 10, 10})}));
  s.drone().pForceUp = 2.0f;
  s.body().setVelocity(glm::vec3(0.0f));
  s.steps(1);
  EXPECT_FLOAT_EQ(s.drone().pWindStena, 0.0f);
  // The wind pushes along x, so motion along z has to come from the turbulence.
  EXPECT_NE(s.body().velocity().z, 0.0f);
}

TEST(DroneFlight, LeavingTheRadioRangeCrashesAndTheDroneRespawnsFull) {
  DroneScene s;
  drone_test::startBareDrone(s);
  s.drone().hitPoints = 60.0f;
  // This is 301 m from the start point, along z at the same height.
  s.scene->find("Drone")->transform().setPosition({0.0f, 2.0f, 301.0f});
  s.body().setAngularVelocity({3.0f, 0.0f, 2.0f});  // tumbling when it is lost
  s.run(0.52);
  EXPECT_TRUE(s.drone().pDead);
  EXPECT_FALSE(s.drone().pActive);
  EXPECT_FLOAT_EQ(s.scene->clock().timeScale(), 0.3f);
  s.run(1.5);  // slow motion
  EXPECT_FLOAT_EQ(s.scene->clock().timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(s.drone().hitPoints, 100.0f);
  EXPECT_LT(glm::distance(s.scene->find("Drone")->transform().position(), glm::vec3(0, 2, 0)), 0.1f);
  EXPECT_TRUE(s.drone().pDead);  // held for 3 s
  s.run(3.05);
  EXPECT_FALSE(s.drone().pDead);
  EXPECT_TRUE(s.drone().pActive);
  // It rests level on its start point instead of tumbling on.
  const glm::vec3 euler = s.scene->find("Drone")->transform().eulerAngles();
  // Angles may come back near 360: 359 degrees counts as 1 degree from level.
  for (int i = 0; i < 3; ++i) EXPECT_LT(std::min(euler[i], 360.0f - euler[i]), 2.0f) << i;
}

// The free-flight drone carries no indicator lamp: its hits and its low-battery alert must not
// ask for one.
TEST(DroneFlight, HitsAndTheLowBatteryAlertOnTheTestGroundLogNoErrors) {
  DroneScene s;
  drone_test::presetFlightKeys(*s.store);
  s.loadFile("scenes/test_ground.json");
  s.drone().pMyScore = 100;
  s.run(3.1);
  ASSERT_TRUE(s.drone().pActive);
  s.drone().ApplyDamage(5.0f);
  s.drone().hitPoints = 9.0f;
  s.steps(2);
  EXPECT_LT(s.drone().hitPoints, 9.0f);
  EXPECT_TRUE(s.log.errors().empty()) << s.log.errors().front();
}

TEST(DroneFlight, NearVerticalAttitudeLatchesTheStuntFlagForHalfASecond) {
  DroneScene s;
  drone_test::startBareDrone(s);
  engine::GameObject* drone = s.scene->find("Drone");
  // High above the ground, so that the steep attitude does not end as a crash on its side.
  drone->transform().setPosition({0.0f, 10.0f, 0.0f});
  drone->transform().setRotation(engine::eulerToQuat({85.0f, 0.0f, 0.0f}));
  s.body().setAngularVelocity(glm::vec3(0.0f));
  s.steps(1);
  EXPECT_TRUE(s.drone().pRotateCheck);
  EXPECT_FALSE(s.drone().pSwitchRotCheck);
  drone->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  s.body().setAngularVelocity(glm::vec3(0.0f));
  s.run(0.3);
  EXPECT_TRUE(s.drone().pRotateCheck);  // held while the latch waits
  // Together with the 0.3 s before, this passes the half second, so the flag must now be released.
  s.run(0.3);
  EXPECT_FALSE(s.drone().pRotateCheck);
  EXPECT_TRUE(s.drone().pSwitchRotCheck);
}

TEST(DroneFlight, TimeScaleTakesOnlyItsThreeValues) {
  DroneScene s;
  drone_test::startBareDrone(s);
  // The scale is narrowed to 0, 0.3 or 1, so asking for 0.5 gives 0.3, while pTimeScale keeps the
  // value asked for.
  for (const auto& [asked, scale] : {std::pair{0.3f, 0.3f}, {0.5f, 0.3f}, {0.0f, 0.0f}, {1.0f, 1.0f}}) {
    s.drone().TimeScale(asked);
    EXPECT_FLOAT_EQ(s.drone().pTimeScale, asked);
    EXPECT_FLOAT_EQ(s.scene->clock().timeScale(), scale) << asked;
  }
}

}  // namespace
