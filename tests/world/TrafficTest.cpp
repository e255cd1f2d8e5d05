#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/WaypointPathMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Store.h"
#include "foundation/StoreKeys.h"
#include "tests/world/TrafficFixture.h"
#include "world/Cars_city_block.h"
#include "world/CarModel.h"
#include "world/CityCarAI.h"
#include "world/WheelUpdate.h"
#include "world/car_collision_event.h"
#include "world/svetofor_object.h"

namespace world_test {
namespace {

using world::svetofor_object;

TEST_F(TrafficTest, ACarBrakesForAnObstacleOnItsProbeLineAndSpeedsUpWhenItClears) {
  world::CAR_AI& ai = car({0, 0, -50});
  steps(40);  // 0.2 m/s more every frame, up to 6
  EXPECT_FLOAT_EQ(ai.pSpeed, 6.0f);
  EXPECT_FALSE(ai.pContact);
  EXPECT_FALSE(ai.obj_Fari_Stop->activeSelf());

  const float z = ai.transform().position().z;
  engine::GameObject& block = box("Block", {0, 1, z + 7.0f}, {6, 2, 0.5f});
  steps(1);
  EXPECT_TRUE(ai.pContact);
  EXPECT_NEAR(ai.pSpeed, 5.4f, 1e-4f);  // 6 / 10 less every frame
  EXPECT_TRUE(ai.obj_Fari_Stop->activeSelf());
  steps(10);  // ten frames and a rounding's worth
  EXPECT_FLOAT_EQ(ai.pSpeed, 0.0f);
  const glm::vec3 stood = ai.transform().position();
  steps(50);
  EXPECT_LT(glm::distance(ai.transform().position(), stood), 1e-4f);
  EXPECT_LT(stood.z + 2.2f, block.transform().position().z - 0.25f);  // stopped short of it

  block.setActive(false);
  steps(1);
  EXPECT_FALSE(ai.pContact);
  EXPECT_NEAR(ai.pSpeed, 0.2f, 1e-4f);
  steps(29);
  EXPECT_NEAR(ai.pSpeed, 6.0f, 1e-4f);
  EXPECT_GT(ai.transform().position().z, stood.z);
}

TEST_F(TrafficTest, ACarStopsForADroneRestingOnTheRoadBelowItsBonnetAnywhereAcrossItsWidth) {
  // Resting on the centre line, and off it in front of either front corner.
  for (const float across : {0.0f, -0.75f, 0.75f}) {
    world::CAR_AI& ai = car({0, 0, -50});
    steps(40);
    ASSERT_FLOAT_EQ(ai.pSpeed, 6.0f);
    // A landed drone: a thin body on the road, far below the bonnet-high probe ends.
    engine::GameObject& drone =
        box("Drone", {across, 0.04f, ai.transform().position().z + 15.0f}, {0.3f, 0.08f, 0.3f});
    drone.addComponent<engine::Rigidbody>();
    const glm::vec3 placed = drone.transform().position();
    seconds(3.0f);
    EXPECT_TRUE(ai.pContact) << across;
    EXPECT_FLOAT_EQ(ai.pSpeed, 0.0f) << across;
    EXPECT_TRUE(ai.obj_Fari_Stop->activeSelf());
    EXPECT_LT(ai.transform().position().z + 2.2f, placed.z - 0.15f);  // the bonnet stopped short of it
    EXPECT_LT(glm::distance(drone.transform().position(), placed), 0.01f);  // never touched
    scene.destroy(ai.gameObject());
    scene.destroy(drone);
    steps(1);
  }
}

TEST_F(TrafficTest, ACarDrivesItsFourCornersInTurnSlowingIntoEachWithoutStopping) {
  world::CAR_AI& ai = car({0, 0, 0});
  steps(1);
  EXPECT_EQ(ai.target, ai.target1);
  EXPECT_EQ(ai.LastTarget, ai.target4);

  // Point switches 1 -> 2 -> 3 -> 4 -> 1, the point left behind following.
  const std::pair<engine::ObjectHandle*, engine::ObjectHandle*> order[] = {
      {&ai.target2, &ai.target1}, {&ai.target3, &ai.target2}, {&ai.target4, &ai.target3}, {&ai.target1, &ai.target4}};
  for (const auto& [next, left] : order) {
    ai.switchPoint();
    EXPECT_EQ(ai.target, *next);
    EXPECT_EQ(ai.LastTarget, *left);
  }

  // A lap round the 200 m by 100 m square: the car never stands and turns every corner.
  float slowest = 100.0f;
  int switches = 0;
  int point = ai.pCurrentPoint;
  for (int i = 0; i < 8000 && switches < 4; ++i) {
    steps(1);
    if (i > 60) slowest = std::min(slowest, ai.pSpeed);
    if (ai.pCurrentPoint != point) ++switches, point = ai.pCurrentPoint;
    if (ai.pTempDistance < 6.0f) {
      ASSERT_NEAR(ai.pSpeed, ai.pTempDistance + 2.0f, 1e-3f);
    }
  }
  EXPECT_EQ(switches, 4);
  EXPECT_GE(slowest, 2.0f);
  EXPECT_LT(slowest, 3.0f);  // slowed to about 2 m/s at each corner
}

TEST_F(TrafficTest, AFastCarRunsAZombieOverOnceAndASlowCarStopsForIt) {
  // Fast: one blow, it drives on this frame; the same zombie seen again stops it.
  world::CAR_AI& fast = car({0, 0, -50});
  steps(40);
  Hurt& first = zombie({0, 0, fast.transform().position().z + 5.0f});
  steps(1);
  ASSERT_EQ(first.log.size(), 1u);
  EXPECT_EQ(first.log[0], std::make_pair(std::string("GetHit"), 100.0f));
  EXPECT_FALSE(fast.pContact);
  steps(1);
  EXPECT_TRUE(fast.pContact);
  EXPECT_EQ(first.log.size(), 1u);

  // Slow (at most 2 m/s): no blow, it stops.
  world::CAR_AI& slow = car({40, 0, -50});
  slow.transform().setPosition({40, 0, -50});
  steps(1);
  slow.pSpeed = 1.5f;
  Hurt& second = zombie({40, 0, -50 + 5.0f});
  steps(1);
  EXPECT_TRUE(second.log.empty());
  EXPECT_TRUE(slow.pContact);
}

TEST_F(TrafficTest, ACarBodyThatRamsAZombieHurtsItOnce) {
  world::CAR_AI& ai = car({0, 0, -50});
  ai.objRayStart = {};  // no probe: it does not brake for the zombie
  steps(40);
  Hurt& z = zombie({0, 0, ai.transform().position().z + 6.0f});
  seconds(2.5f);
  ASSERT_GT(ai.transform().position().z, z.transform().position().z);  // driven through
  ASSERT_EQ(z.log.size(), 1u);
  EXPECT_EQ(z.log[0], std::make_pair(std::string("ApplyDamage"), world::car_collision_event::kRamDamage));
  EXPECT_NE(ai.obj_Mesh->name().find("Mobile_Car"), std::string::npos);
}

glm::vec4 lampColor(const engine::ObjectHandle& lamp) { return lamp->getComponent<engine::MeshRenderer>()->color; }
float lampHeight(const engine::ObjectHandle& lamp) { return lamp->transform().localPosition().y; }

TEST_F(TrafficTest, TrafficLightsCycleTheirFourPhasesAndBlockTheRedRoad) {
  svetofor_object& light = crossing(2);
  const glm::vec4 g = light.colorGreen, y = light.colorYellow, r = light.colorRed;
  using S = svetofor_object;
  struct Row {
    float at;
    S::Phase phase;
    glm::vec4 main, crossing, walkMain, walkCrossing;
    float mainHeight, walkMainHeight;
    bool mainBlock, crossingBlock;
  };
  // Green and red last pPauseColors (2 s), each yellow 1 s; then the cycle starts again.
  const Row rows[] = {
      {1.0f, S::Phase::MainGreen, g, r, r, g, S::kCarGreen, S::kWalkRed, false, true},
      {2.5f, S::Phase::YellowToRed, y, y, r, r, S::kCarYellow, S::kWalkRed, false, true},
      {4.0f, S::Phase::MainRed, r, g, g, r, S::kCarRed, S::kWalkGreen, true, false},
      {5.5f, S::Phase::YellowToGreen, y, y, r, r, S::kCarYellow, S::kWalkRed, true, false},
      {6.5f, S::Phase::MainGreen, g, r, r, g, S::kCarGreen, S::kWalkRed, false, true},
  };
  float now = 0.0f;
  for (const Row& row : rows) {
    seconds(row.at - now);
    now = row.at;
    SCOPED_TRACE(row.at);
    EXPECT_EQ(light.phase(), row.phase);
    for (const auto* lamp : {&light.ObjSvetofor, &light.ObjSvetofor2}) EXPECT_EQ(lampColor(*lamp), row.main);
    for (const auto* lamp : {&light.ObjSvetoforRev, &light.ObjSvetoforRev2}) EXPECT_EQ(lampColor(*lamp), row.crossing);
    for (const auto* lamp : {&light.ObjSvetofor_Pesh, &light.ObjSvetofor_Pesh2}) EXPECT_EQ(lampColor(*lamp), row.walkMain);
    for (const auto* lamp : {&light.ObjSvetofor_Pesh_Rev, &light.ObjSvetofor_Pesh_Rev2})
      EXPECT_EQ(lampColor(*lamp), row.walkCrossing);
    EXPECT_FLOAT_EQ(lampHeight(light.ObjSvetofor), row.mainHeight);
    EXPECT_FLOAT_EQ(lampHeight(light.ObjSvetofor_Pesh), row.walkMainHeight);
    EXPECT_EQ(light.obj_Svetofor_Block->activeSelf(), row.mainBlock);
    EXPECT_EQ(light.obj_Svetofor_Block_Rev->activeSelf(), row.crossingBlock);
  }

  // "StartChangeAgain" starts from phase 1 at once, and so does a light shown again.
  seconds(2.0f);
  ASSERT_EQ(light.phase(), S::Phase::YellowToRed);
  light.StartChangeAgain();
  EXPECT_EQ(light.phase(), S::Phase::MainGreen);
  seconds(2.5f);
  light.gameObject().setActive(false);
  light.gameObject().setActive(true);
  EXPECT_EQ(light.phase(), S::Phase::MainGreen);
}

TEST_F(TrafficTest, ACarWaitsAtTheRedLightAndGoesAtGreen) {
  svetofor_object& light = crossing(3);
  // The car comes up the main road towards the block (at z = 10), arriving while it is red.
  world::CAR_AI& ai = car({0, 0, -20});
  seconds(4.5f);  // main red from 4 s
  ASSERT_EQ(light.phase(), svetofor_object::Phase::MainRed);
  seconds(2.0f);
  EXPECT_FLOAT_EQ(ai.pSpeed, 0.0f);
  EXPECT_TRUE(ai.pContact);
  const float waiting = ai.transform().position().z;
  EXPECT_LT(waiting, 10.0f);
  seconds(2.0f);  // green again from 8 s
  ASSERT_EQ(light.phase(), svetofor_object::Phase::MainGreen);
  EXPECT_FALSE(ai.pContact);
  EXPECT_GT(ai.transform().position().z, waiting);
}

TEST_F(TrafficTest, ACityBlockKeepsOnlyChildrenWithinTheirNamesDistanceActive) {
  engine::GameObject& block = scene.createObject("Block");
  auto& manager = block.addComponent<world::Cars_city_block>();
  manager.MinDist_1 = 25;
  manager.MinDist_2 = 50;
  manager.MinDist_3 = 10;
  const auto child = [&](const std::string& name, float x) -> engine::GameObject& {
    engine::GameObject& o = scene.createObject(name, &block);
    o.transform().setPosition({x, 0, 0});
    return o;
  };
  engine::GameObject& mens1 = child("Mens_1", 30);
  engine::GameObject& follower = child("Lamp_post", 20);  // keeps Mens_1's 25 m
  engine::GameObject& cars2 = child("Cars_2", 40);
  engine::GameObject& cars3 = child("Cars_3", 12);
  engine::GameObject& light = child("Svetofor_Object", 24);
  // No drone yet (a race makes it later): the children stay as they are, and the drone made
  // afterwards is found at the next check.
  steps(1);
  EXPECT_TRUE(mens1.activeSelf());
  engine::GameObject& drone = point("Drone", {0, 0, 0});
  seconds(1.0f);
  EXPECT_EQ(manager.objTarget, engine::ObjectHandle(&drone));
  EXPECT_FALSE(mens1.activeSelf());
  EXPECT_TRUE(follower.activeSelf());
  EXPECT_TRUE(cars2.activeSelf());
  EXPECT_FALSE(cars3.activeSelf());
  EXPECT_TRUE(light.activeSelf());

  // The drone comes within 25 m of Mens_1: nothing changes until the next check, 1 s on.
  drone.transform().setPosition({8, 0, 0});
  seconds(0.9f);
  EXPECT_FALSE(mens1.activeSelf());
  seconds(0.2f);
  EXPECT_TRUE(mens1.activeSelf());
  EXPECT_TRUE(cars3.activeSelf());
}

TEST_F(TrafficTest, APathCarSlowsToAStopWhileBlockedAndSpeedsUpInStepsWhenClear) {
  engine::GameObject& c = point("Car", {0, 0, 0});
  auto& mover = c.addComponent<engine::WaypointPathMover>();
  mover.points = {{0, 0, 200}, {0, 0, -200}};
  auto& ai = c.addComponent<world::CityCarAI>();
  c.addComponent<world::CarModel>();
  steps(1);
  EXPECT_TRUE(mover.isMoving);
  EXPECT_FLOAT_EQ(mover.speed, 2.0f);  // the first speed-up step (8 at start, then 2)
  struct Step {
    float after;
    float speed;
  };
  for (const Step& s : {Step{1.0f, 4.0f}, Step{1.0f, 6.0f}, Step{1.0f, 8.0f}}) {
    seconds(s.after);
    EXPECT_FLOAT_EQ(mover.speed, s.speed);
  }
  EXPECT_FLOAT_EQ(ai.rotateSpeed, 24.0f);

  box("Block", {0, 1, c.transform().position().z + 6.0f}, {6, 2, 0.5f});
  steps(1);
  EXPECT_TRUE(ai.pSwithIn);
  EXPECT_FLOAT_EQ(mover.speed, 2.0f);
  seconds(0.3f);
  EXPECT_FLOAT_EQ(mover.speed, 0.0f);
  EXPECT_FLOAT_EQ(ai.rotateSpeed, 0.0f);
}

TEST_F(TrafficTest, AWheeledVehicleStartsItsPathOnlyWhenTheStoredFreeFLyIsOne) {
  const auto store = engine::Store::inMemory(log);
  scene.provide<engine::Store>(store.get());
  struct Case {
    int freeFLy;  // -1: the key was never written
    bool moves;
  };
  for (const Case c : {Case{-1, false}, Case{0, false}, Case{2, false}, Case{1, true}}) {
    if (c.freeFLy >= 0) store->setInt(foundation::kFreeFLy, c.freeFLy);
    engine::GameObject& truck = point("Truck", {0, 0, 0});
    auto& mover = truck.addComponent<engine::WaypointPathMover>();
    mover.points = {{0, 0, 50}, {0, 0, -50}};
    auto& vehicle = truck.addComponent<world::WheelUpdate>();
    engine::GameObject& wheel = scene.createObject("Wheel_FL", &truck);
    auto& turning = wheel.addComponent<world::rotate_wheels>();
    vehicle.wheel_FL = wheel.handle();
    vehicle.obj_pill = scene.createObject("Pill", &truck).handle();
    steps(1);
    EXPECT_EQ(mover.isMoving, c.moves) << "FreeFLy " << c.freeFLy;
    EXPECT_FALSE(vehicle.obj_pill->activeSelf());
    // The path's speed reaches the wheels, which then turn 1.7 degrees per frame per m/s.
    vehicle.ChangeSpeed(8.0f);
    EXPECT_EQ(turning.rotateSpeed, 13);
    EXPECT_TRUE(vehicle.obj_pill->activeSelf());
    scene.destroy(truck);
    steps(1);
  }
}

}  // namespace
}  // namespace world_test
