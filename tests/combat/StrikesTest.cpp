#include <set>

#include <glm/geometric.hpp>

#include "combat/Aim.h"
#include "combat/Artilery.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "combat/RocketLauncher_SKY.h"
#include "combat/SentryGun.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/SceneMessages.h"
#include "tests/combat/CombatFixture.h"

namespace combat_test {
namespace {

TEST_F(CombatTest, AnAirStrikeRainsRocketsOnTheMarkedSpotAfterFiveSeconds) {
  box("Ground", {0, -0.5f, 0}, {100, 1, 100}, false);
  engine::GameObject& marker = scene.createObject("Marker");
  engine::GameObject& plane = scene.createObject("Bomber");
  plane.transform().setPosition({10, 20, -4});
  auto& strike = plane.addComponent<combat::RocketLauncher_SKY>();
  engine::GameObject& rocket = templates.createObject("SkyRocket");
  rocket.addComponent<engine::Rigidbody>().useGravity = false;
  strike.projectile.root = rocket.handle();
  strike.PartUnderRayDown = marker.handle();
  strike.ammoCount = 100;
  steps(1);

  foundation::send(plane, "Fire");
  EXPECT_NEAR(glm::distance(marker.transform().position(), glm::vec3(10, 0, -4)), 0.0f, 1e-4f);  // on the ground below
  plane.transform().setPosition({50, 20, 50});                       // the spot stays where it was marked
  seconds(4.9f);
  EXPECT_TRUE(named("SkyRocket(Clone)").empty());
  std::vector<std::uint64_t> launchSteps;
  std::set<std::pair<int, int>> offsets;
  std::size_t seen = 0;
  for (int step = 0; step < 300; ++step) {
    steps(1);
    const std::vector<engine::GameObject*> made = named("SkyRocket(Clone)");
    for (; seen < made.size(); ++seen) {
      launchSteps.push_back(scene.clock().physicsStepCount());
      const glm::vec3 at = made[seen]->transform().position();
      EXPECT_FLOAT_EQ(at.y, 20.0f + 30.0f - 20.0f * kStep);  // made 30 m above the spot, then one step of falling
      offsets.emplace(int(at.x - 10.0f), int(std::round(at.z + 4.0f)));
      EXPECT_NEAR(made[seen]->getComponent<engine::Rigidbody>()->velocity().y, -20.0f, 1e-4f);
    }
  }
  // About 5 s of rain: one rocket every 29 steps (the count restarts at 30 and loses one at once).
  ASSERT_EQ(launchSteps.size(), 8u);
  for (std::size_t i = 1; i < launchSteps.size(); ++i) EXPECT_EQ(launchSteps[i] - launchSteps[i - 1], 29u);
  for (const auto& [x, z] : offsets) {
    EXPECT_GE(x, -3);
    EXPECT_LE(x, 2);
    EXPECT_GE(z, -3);
    EXPECT_LE(z, 2);
  }
  EXPECT_FALSE(strike.ifFire);
  EXPECT_EQ(strike.ammoCount, 92);
}

// A turret turns onto a drone in range and fires only once it points at it; out of range it rests.
// A drone made after the turret's start (a race's, made when the track is chosen) is found too.
TEST_F(CombatTest, ATurretTurnsOntoTheDroneAndFiresOnlyWhenAimed) {
  struct Case {
    const char* label;
    glm::vec3 drone;
    int madeAtFrame;
    bool fires;
  } cases[] = {{"in range behind it", {0, 0, -20}, 0, true},
               {"out of range", {0, 0, -40}, 0, false},
               {"made after the turret's start", {0, 0, -20}, 30, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::GameObject* drone = nullptr;
    engine::GameObject& turret = scene.createObject("Turret");
    engine::GameObject& base = scene.createObject("Base");
    MessageLog& gun = turret.addComponent<MessageLog>();
    auto& sentry = turret.addComponent<combat::SentryGun>();
    sentry.isPlayerTag = true;
    sentry.object_Rotate = base.handle();
    int firstFrameOnTarget = -1;
    for (int frame = 0; frame < 150; ++frame) {
      if (frame == c.madeAtFrame) {
        drone = &scene.createObject("Drone");
        drone->transform().setPosition(c.drone);
      }
      steps(1);
      const float off = combat::angleBetween(turret.transform().forward(), c.drone);
      if (firstFrameOnTarget < 0 && off < sentry.shootAngleDistance) firstFrameOnTarget = frame;
      // Aimed this frame or not, the turret fired exactly when it was.
      EXPECT_EQ(gun.total("Fire") > 0.0f, firstFrameOnTarget >= 0 && c.fires);
    }
    if (c.fires) {
      EXPECT_GT(firstFrameOnTarget, c.madeAtFrame);  // it had to turn first
      EXPECT_LT(combat::angleBetween(turret.transform().forward(), c.drone), 1.0f);
      EXPECT_NEAR(base.transform().localEulerAngles().y, turret.transform().localEulerAngles().y, 1e-3f);
    } else {
      EXPECT_EQ(turret.transform().forward(), glm::vec3(0, 0, 1));
    }
    drone->destroy();
    turret.destroy();
    base.destroy();
    steps(1);
  }
}

}  // namespace
}  // namespace combat_test

namespace combat_test {
namespace {

TEST_F(CombatTest, ArtilleryDropsThreeShellsAboveTheTouchedPointDriftingTowardMinusXAndZ) {
  box("Ground", {0, -0.5f, 0}, {100, 1, 100}, false);
  engine::InputState input;
  scene.provide(&input);
  engine::GameObject& eye = scene.createObject("Camera");
  eye.setTag("MainCamera");
  eye.transform().setPosition({5, 20, 5});
  eye.transform().setEulerAngles({90, 0, 0});  // straight down
  eye.addComponent<engine::Camera>();
  engine::GameObject& button = scene.createObject("FireButton");
  auto& artillery = scene.createObject("Artillery").addComponent<combat::Artilery>();
  artillery.fx_getPoint = prefab("Marker");
  artillery.fx_gethit = prefab("Shell");
  artillery.ButtonFireGuiObj = button.handle();
  steps(1);

  input.setMouse({640, 360}, 0);  // the middle of the screen: the ground below the camera
  foundation::send(artillery.gameObject(), "Fire");
  EXPECT_TRUE(artillery.isFireReady);
  foundation::send(artillery.gameObject(), "FindTheCheese");
  EXPECT_FALSE(artillery.isFireReady);  // aiming closes the window
  EXPECT_FALSE(artillery.pEnabled);
  EXPECT_FALSE(button.activeSelf());
  ASSERT_EQ(named("Marker(Clone)").size(), 1u);
  EXPECT_NEAR(glm::distance(named("Marker(Clone)")[0]->transform().position(), glm::vec3(5, 3, 5)), 0.0f, 1e-3f);
  foundation::send(artillery.gameObject(), "FindTheCheese");  // no second strike while one runs
  seconds(4.1f);
  const std::vector<engine::GameObject*> shells = named("Shell(Clone)");
  ASSERT_EQ(shells.size(), 3u);
  // Each shell lands 0 or 1 m further toward -x and toward -z than the one before.
  glm::vec3 before = named("Marker(Clone)")[0]->transform().position() + glm::vec3(0, 50, 0);
  for (const engine::GameObject* s : shells) {
    const glm::vec3 at = s->transform().position();
    EXPECT_NEAR(at.y, 53.0f, 1e-3f);
    for (float drift : {before.x - at.x, before.z - at.z})
      EXPECT_TRUE(std::abs(drift) < 1e-4f || std::abs(drift - 1.0f) < 1e-4f) << drift;
    before = at;
  }
  EXPECT_EQ(named("Marker(Clone)").size(), 1u);
  seconds(5.0f);
  EXPECT_TRUE(artillery.pEnabled);
  EXPECT_TRUE(button.activeSelf());
}

}  // namespace
}  // namespace combat_test
