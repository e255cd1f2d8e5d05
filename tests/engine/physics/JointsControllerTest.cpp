#include <glm/geometric.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

TEST_F(PhysicsTest, HingeSwingsAboutItsAxisWithinLimits) {
  GameObject& door = box("door", {0.5f, 5, 0}, {1, 0.1f, 0.1f}, true);
  door.getComponent<Rigidbody>()->angularDrag = 20;  // so that it comes to hang still
  HingeJoint& hinge = door.addComponent<HingeJoint>();
  hinge.anchor = {-0.5f, 0, 0};
  hinge.axis = {0, 0, 1};
  steps(150);
  // It swings down about the hinge at (0, 5, 0) and hangs below it.
  const glm::vec3 centre = door.transform().position();
  EXPECT_NEAR(glm::distance(centre, glm::vec3(0, 4.5f, 0)), 0.0f, 0.03f);

  GameObject& limited = box("limited", {10.5f, 5, 0}, {1, 0.1f, 0.1f}, true);
  HingeJoint& stop = limited.addComponent<HingeJoint>();
  stop.anchor = {-0.5f, 0, 0};
  stop.axis = {0, 0, 1};
  stop.useLimits = true;
  stop.minLimit = -30;
  stop.maxLimit = 30;
  steps(100);
  const glm::vec3 arm = limited.transform().position() - glm::vec3(10, 5, 0);
  EXPECT_NEAR(std::atan2(-arm.y, arm.x), glm::radians(30.0f), glm::radians(4.0f));
}

TEST_F(PhysicsTest, FixedAndConeTwistJointsHoldBodiesTogether) {
  GameObject& anchorBody = box("anchor", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, true);
  anchorBody.getComponent<Rigidbody>()->setKinematic(true);
  GameObject& stuck = box("stuck", {1, 5, 0}, {0.5f, 0.5f, 0.5f}, true);
  stuck.addComponent<FixedJoint>().connectedBody = &anchorBody;

  GameObject& limb = box("limb", {-1, 5, 0}, {1, 0.2f, 0.2f}, true);
  ConeTwistJoint& shoulder = limb.addComponent<ConeTwistJoint>();
  shoulder.connectedBody = &anchorBody;
  shoulder.anchor = {0.5f, 0, 0};
  shoulder.swing1Limit = shoulder.swing2Limit = 20;
  steps(100);
  EXPECT_NEAR(glm::distance(stuck.transform().position(), glm::vec3(1, 5, 0)), 0.0f, 0.02f);
  // The limb hangs from the shoulder at (−0.5, 5, 0) but no more than about 20° below level.
  const glm::vec3 arm = limb.transform().position() - glm::vec3(-0.5f, 5, 0);
  EXPECT_NEAR(glm::length(arm), 0.5f, 0.03f);
  EXPECT_LT(std::atan2(-arm.y, -arm.x), glm::radians(26.0f));
  EXPECT_GT(std::atan2(-arm.y, -arm.x), glm::radians(10.0f));
}

TEST_F(PhysicsTest, SpringPullsBackAndBreakableJointsBreak) {
  GameObject& weight = box("weight", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, true);
  SpringJoint& spring = weight.addComponent<SpringJoint>();
  spring.spring = 200;
  spring.damper = 5;
  steps(200);
  // Settles where the spring carries the weight: mg / k below its anchor.
  EXPECT_NEAR(weight.transform().position().y, 5.0f - 9.81f / 200.0f, 0.02f);

  GameObject& fragile = box("fragile", {5, 5, 0}, {0.5f, 0.5f, 0.5f}, true);
  FixedJoint& weld = fragile.addComponent<FixedJoint>();
  weld.breakForce = 5;  // less than its own weight of 9.81 N
  steps(20);
  EXPECT_TRUE(weld.isBroken());
  EXPECT_LT(fragile.transform().position().y, 4.5f);
}

TEST_F(PhysicsTest, CharacterWalksFallsClimbsStepsAndIsStoppedByWalls) {
  ground();
  box("wall", {0, 1, 6}, {10, 2, 1});
  box("step", {5, 0.1f, 0}, {2, 0.2f, 2});
  GameObject& walker = scene.createObject("walker");
  walker.transform().setPosition({0, 3, 0});
  CharacterController& cc = walker.addComponent<CharacterController>();
  // Falls to the ground under gravity and stands there.
  for (int i = 0; i < 60; ++i) {
    cc.simpleMove({0, 0, 0});
    steps(1);
  }
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(walker.transform().position().y, 1.0f, 0.03f);
  // Walks towards the wall and stops in front of it (wall face at z = 5.5, radius 0.5).
  for (int i = 0; i < 100; ++i) {
    cc.simpleMove({0, 0, 4});
    steps(1);
  }
  EXPECT_NEAR(walker.transform().position().z, 5.0f, 0.03f);
  EXPECT_TRUE(cc.isGrounded());
  // Sideways onto the 0.2 m step, which is lower than stepOffset.
  walker.transform().setPosition({0, 1, 0});
  for (int i = 0; i < 60; ++i) {
    cc.simpleMove({4, 0, 0});
    steps(1);
  }
  EXPECT_GT(walker.transform().position().x, 4.0f);
}

TEST_F(PhysicsTest, CharacterTouchesTriggersAndIsHitByQueries) {
  GameObject& zone = box("zone", {0, 1, 3}, {2, 2, 2});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  GameObject& walker = scene.createObject("walker");
  walker.transform().setPosition({0, 1, 0});
  CharacterController& cc = walker.addComponent<CharacterController>();
  steps(1);
  cc.move({0, 0, 3});
  EXPECT_NEAR(walker.transform().position().z, 3.0f, 1e-4f);  // triggers do not block
  std::vector<Collider*> inside = overlapSphere(scene, {0, 1, 3}, 0.1f);
  EXPECT_EQ(inside.size(), 2u);
}

}  // namespace
