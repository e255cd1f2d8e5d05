#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshFilter.h"
#include "tests/world/TrafficFixture.h"
#include "world/Tennis_Ball_Launcher.h"
#include "world/Tornado.h"
#include "world/Fx_lodka.h"
#include "world/Piano.h"
#include "world/Random_position.h"
#include "world/VisibleControll.h"
#include "world/destroy_naduv.h"
#include "world/test_dist.h"

namespace world_test {
namespace {

class PropsTest : public TrafficTest {};

TEST_F(PropsTest, TheTornadoHeadsForItsTargetAndLiftsAndSpinsTheDroneInside) {
  engine::GameObject& body = point("Tornado", {0, 2, 0});
  auto& rb = body.addComponent<engine::Rigidbody>();
  rb.useGravity = false;
  auto& tornado = body.addComponent<world::Tornado>();
  tornado.target = point("Tornado_Target", {100, 0, 0}).handle();
  tornado.objTornado = point("Funnel", {0, 0, 0}).handle();
  engine::GameObject& volume = point("Volume", {0, 0, 0});
  auto& trigger = volume.addComponent<engine::BoxCollider>();
  trigger.setSize({6, 20, 6});
  trigger.setTrigger(true);
  volume.addComponent<world::tornado_collider>();
  tornado.objCylindr = volume.handle();

  engine::GameObject& drone = box("Drone", {0, 3, 0}, {0.3f, 0.1f, 0.3f});
  auto& droneBody = drone.addComponent<engine::Rigidbody>();
  droneBody.useGravity = false;
  engine::GameObject& bystander = box("Crate", {1, 3, 1}, {0.3f, 0.3f, 0.3f});
  bystander.addComponent<engine::Rigidbody>().useGravity = false;

  seconds(1.0f);
  // The funnel and the volume ride with the body, which faces +X and drifts there
  EXPECT_NEAR(glm::dot(body.transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-3f);
  EXPECT_GT(body.transform().position().x, 0.0f);
  // (placed in the step, before the body moves on in it)
  EXPECT_NEAR(tornado.objTornado->transform().position().y, body.transform().position().y - 2.0f, 1e-3f);
  EXPECT_LT(glm::distance(volume.transform().position(), body.transform().position()), 0.01f);
  // 5 N up and a torque of -1 about its up axis: it climbs and turns the negative way.
  EXPECT_GT(droneBody.velocity().y, 1.0f);
  EXPECT_LT(droneBody.angularVelocity().y, -0.1f);
  const auto* crate = bystander.getComponent<engine::Rigidbody>();
  EXPECT_FLOAT_EQ(crate->velocity().y, 0.0f);  // only the drone is taken
}

TEST_F(PropsTest, TheLauncherFiresAtMostTwiceASecondAndTwentyTimesInAll) {
  engine::GameObject& drone = box("Drone", {0, 2, 0}, {0.3f, 0.1f, 0.3f});
  engine::GameObject& launcherObject = scene.createObject("Launcher", &drone);
  auto& launcher = launcherObject.addComponent<world::Tennis_Ball_Launcher>();
  launcher.parentObj_not_collider = drone.handle();
  engine::Scene templates{log, 0, engine::Scene::Mode::Templates};
  templates.setCatalog(scene.catalog());
  engine::GameObject& ball = templates.createObject("Tennis_Ball");
  ball.addComponent<engine::SphereCollider>();
  ball.addComponent<engine::Rigidbody>().useGravity = false;
  ball.addComponent<world::Tennis_Ball>();
  launcher.projectile.root = ball.handle();

  // Fire held every frame for 12 s: a shot every reload time (0.5 s, a shot needs more), 20 in all.
  int shots = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const int before = launcher.ammoCount;
    launcher.Fire();
    shots += before - launcher.ammoCount;
    if (frame == 49) {
      EXPECT_EQ(shots, 2) << "in the first second";
    }
    steps(1);
  }
  EXPECT_EQ(shots, 20);
  EXPECT_EQ(launcher.ammoCount, 0);
  const auto balls = scene.findAllNamed("Tennis_Ball(Clone)");
  ASSERT_FALSE(balls.empty());
  // A ball flies off along the launcher's forward axis at 20 m/s, through the drone.
  EXPECT_GT(balls.back()->transform().position().z, 2.0f);
}

TEST_F(PropsTest, ABallIsRemovedThreeToFourSecondsAfterItTouchesSomething) {
  box("Wall", {0, 2, 3}, {4, 4, 0.5f});
  engine::GameObject& ball = point("Tennis_Ball", {0, 2, 0});
  ball.addComponent<engine::SphereCollider>().setRadius(0.1f);
  auto& body = ball.addComponent<engine::Rigidbody>();
  body.useGravity = false;
  ball.addComponent<world::Tennis_Ball>().timeOut = 100.0f;
  engine::GameObject& trail = scene.createObject("Trail", &ball);
  steps(1);
  body.setVelocity({0, 0, 20});
  seconds(0.5f);  // hit the wall
  seconds(2.9f);
  EXPECT_TRUE(ball.activeSelf());
  seconds(1.2f);
  EXPECT_TRUE(scene.findAllNamed("Tennis_Ball").empty());
  EXPECT_EQ(trail.parent(), nullptr);  // the trail is left behind
}

TEST_F(PropsTest, ARandomSpotIsOneOfTheFirstFourAndTriggerModeStaysPut) {
  std::vector<world::Random_position*> placed;
  for (int i = 0; i < 40; ++i) {
    auto& r = point("Prop", {0, 0, 0}).addComponent<world::Random_position>();
    engine::ObjectHandle* spots[] = {&r.pRandTransform_01, &r.pRandTransform_02, &r.pRandTransform_03,
                                     &r.pRandTransform_04, &r.pRandTransform_05};
    for (int k = 0; k < 5; ++k) *spots[k] = point("Spot", {float(k + 1), 0, 0}).handle();
    r.ifTrigger = i == 0;
    placed.push_back(&r);
  }
  steps(1);
  EXPECT_EQ(placed[0]->transform().position().x, 0.0f);
  bool seen[5] = {};
  for (std::size_t i = 1; i < placed.size(); ++i) {
    const int n = placed[i]->pTransformPosCount;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 4);  // the fifth spot is never drawn with the default pMaxRand of 5
    EXPECT_EQ(placed[i]->transform().position().x, float(n));
    seen[n] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]);
}

TEST_F(PropsTest, TheBoatsWakeFollowsItsSpeedAndTheInflatableBurstsOnce) {
  engine::GameObject& boat = point("Boat", {0, 0, 0});
  auto& fx = boat.addComponent<world::Fx_lodka>();
  fx.LodkaFxWater = scene.createObject("Wake", &boat).handle();
  steps(1);
  EXPECT_FALSE(fx.LodkaFxWater->activeSelf());
  fx.ChangeSpeed(4.0f);
  EXPECT_TRUE(fx.LodkaFxWater->activeSelf());
  fx.ChangeSpeed(0.0f);
  EXPECT_FALSE(fx.LodkaFxWater->activeSelf());

  engine::Scene templates{log, 0, engine::Scene::Mode::Templates};
  engine::GameObject& salut = templates.createObject("Salut");
  engine::GameObject& balloon = point("Naduv", {3, 2, 1});
  auto& burst = balloon.addComponent<world::destroy_naduv>();
  burst.objSalut.root = salut.handle();
  burst.DestroyObj();
  burst.DestroyObj();
  steps(1);
  EXPECT_TRUE(scene.findAllNamed("Naduv").empty());
  const auto made = scene.findAllNamed("Salut(Clone)");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->transform().position(), glm::vec3(3, 2, 1));
}

TEST_F(PropsTest, AMeshIsDrawnOnlyWhileItsPlaceIsInViewAndComesBackWhenItIs) {
  point("Camera", {0, 1, 0}).addComponent<engine::Camera>();  // looks along +Z
  engine::GameObject& prop = point("Prop", {0, 1, 20});
  auto& filter = prop.addComponent<engine::PrimitiveMeshFilter>();
  filter.shape = engine::PrimitiveShape::Box;
  filter.rebuild();
  auto& renderer = prop.addComponent<engine::MeshRenderer>();
  prop.addComponent<world::VisibleControll>();
  // In front, behind, in front again: a renderer switched off must come back on.
  for (const float z : {20.0f, -20.0f, 20.0f}) {
    prop.transform().setPosition({0, 1, z});
    steps(1);
    EXPECT_EQ(renderer.enabled(), z > 0.0f) << "at z " << z;
  }
}

TEST_F(PropsTest, AWhooshSoundsOncePerPassingObjectAndOnlyForAFastLiveDrone) {
  struct Case {
    float speed;
    bool dead;
    int flashes;
  };
  const Case cases[] = {{50.0f, false, 1}, {20.0f, false, 0}, {50.0f, true, 0}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const glm::vec3 at(20.0f * float(i), 2, 0);
    engine::GameObject& volume = point("Whoosh", at);
    auto& trigger = volume.addComponent<engine::SphereCollider>();
    trigger.setRadius(3.0f);
    trigger.setTrigger(true);
    auto& sound = volume.addComponent<engine::AudioSource>();
    sound.clip = "whoosh";
    auto& whoosh = volume.addComponent<world::test_dist>();
    engine::GameObject& drone = box("Drone", at, {0.3f, 0.1f, 0.3f});
    drone.addComponent<engine::Rigidbody>().useGravity = false;
    auto& fields = drone.addComponent<DroneFields>();
    fields.pSpeedReal = cases[i].speed;
    fields.pDead = cases[i].dead;
    if (i == 0) {
      // A propeller's volume on the drone's body: the drone passes as one, found by its name.
      auto& prop = scene.createObject("PROP_FL", &drone).addComponent<engine::BoxCollider>();
      prop.setTrigger(true);
    } else {
      whoosh.DroneObj = drone.handle();
    }
    // The drone stays inside for a second: it is reacted to once, not again after the block.
    seconds(1.0f);
    EXPECT_EQ(fields.flashes, cases[i].flashes) << "case " << i;
    EXPECT_EQ(whoosh.ContactedObj.get(), &drone);
    if (cases[i].flashes == 0) continue;
    // r from 0.2..0.3 on top of speed / 100 and speed / 75.
    EXPECT_NEAR(sound.pitch, 0.75f, 0.05f + 1e-5f);
    EXPECT_NEAR(sound.volume - sound.pitch, 50.0f / 75.0f - 0.5f, 1e-5f);

    // Something tagged "action" (a gate, a pickup) passes silently; another object sounds again.
    engine::GameObject& gate = box("Gate", at, {0.2f, 0.2f, 0.2f});
    gate.setTag("action");
    gate.addComponent<engine::Rigidbody>().useGravity = false;
    seconds(1.0f);
    EXPECT_EQ(fields.flashes, 1);
    box("Crate", at + glm::vec3(0, 0, 1), {0.2f, 0.2f, 0.2f}).addComponent<engine::Rigidbody>().useGravity = false;
    seconds(0.3f);
    EXPECT_EQ(fields.flashes, 2);
  }
}

TEST_F(PropsTest, APianoPlaysWhenATapOrClickLandsOnItsCollider) {
  engine::InputState input;
  scene.provide<engine::InputState>(&input);
  point("Camera", {0, 1, 0}).addComponent<engine::Camera>();  // looks along +Z
  engine::GameObject& piano = box("Piano", {0, 1, 10}, {2, 1.5f, 1});
  auto& sound = piano.addComponent<engine::AudioSource>();
  sound.clip = "piano_chord";
  piano.addComponent<world::Piano>();
  steps(1);
  struct Press {
    glm::vec2 at;  // pixels from the bottom left of the 1280 x 720 screen
    bool touch;
    bool plays;
  };
  const Press presses[] = {{{640, 360}, false, true},   // a click on the middle of it
                           {{640, 360}, true, true},    // a finger there
                           {{40, 700}, false, false},   // a click on the sky
                           {{640, 100}, true, false}};  // a finger on the ground before it
  for (const Press& press : presses) {
    sound.stop();
    if (press.touch) input.beginTouch(7, press.at);
    else input.setMouse(press.at, 1);
    input.update(kStep);
    steps(1);
    input.endFrame();
    EXPECT_EQ(sound.isPlaying(), press.plays) << press.at.x << ", " << press.at.y;
    // Held on, the press does not strike it again.
    sound.stop();
    input.update(kStep);
    steps(1);
    input.endFrame();
    EXPECT_FALSE(sound.isPlaying());
    if (press.touch) input.endTouch(7, press.at);
    else input.setMouse(press.at, 0);
    input.update(kStep);
    input.endFrame();
  }
}

}  // namespace
}  // namespace world_test
