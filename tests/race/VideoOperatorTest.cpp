#include <gtest/gtest.h>

#include "engine/input/CameraLook.h"
#include "engine/render/ImageEffects.h"
#include "race/Video_Operator.h"
#include "tests/race/RaceFixture.h"

namespace race_test {
namespace {

// An operator on a rig, the flying camera with its depth of field, and one opponent ahead.
struct Operator {
  Operator() {
    s.load(nlohmann::json::parse(R"json({"objects": [
      {"name": "Rig", "components": [{"class": "MouseLook", "settings": {"pitch": false}}], "children": [
        {"name": "Operator", "transform": {"rotation": [10, 0, 0]}, "components": [
          {"class": "SmoothLookAt", "settings": {"damping": 100}}, {"class": "MouseLook", "settings": {"yaw": false}},
          {"class": "Video_Operator"}]}]},
      {"name": "CameraDyn", "components": [{"class": "DepthOfField"}]},
      {"name": "Drone_Bot_4", "transform": {"position": [20, 0, 0]}}]})json"));
    s.steps(1);
  }
  void press(const char* key) {
    s.input.setKey(key, true);
    s.steps(2);
    s.input.setKey(key, false);
    s.steps(1);
  }
  template <class T>
  bool on(const char* name) { return s.component<T>(name).enabled(); }
  RaceScene s;
};

TEST(VideoOperator, StepsTheTimeScaleTowardsTheChosenOneEveryFrame) {
  Operator o;
  auto& op = o.s.component<race::Video_Operator>("Operator");
  o.press("1");
  EXPECT_FLOAT_EQ(op.ptimescale, 0.1f);
  for (int i = 0; i < 60; ++i) o.s.steps(1);
  // It never settles: it steps around 0.1 by 0.0275, and the game runs at that scale.
  EXPECT_NEAR(op.pscale, 0.1f, 0.0276f);
  EXPECT_FLOAT_EQ(o.s.scene->clock().timeScale(), op.pscale);
  o.press("3");
  EXPECT_FLOAT_EQ(op.ptimescale, 1.0f);
}

TEST(VideoOperator, FollowsAnOpponentWithFocusAndLooksFreelyAgain) {
  Operator o;
  EXPECT_FALSE(o.on<engine::SmoothLookAt>("Operator"));
  EXPECT_TRUE(o.on<engine::MouseLook>("Operator"));
  EXPECT_FALSE(o.on<engine::DepthOfField>("CameraDyn"));
  o.press("8");  // the second opponent
  EXPECT_TRUE(o.on<engine::SmoothLookAt>("Operator"));
  EXPECT_FALSE(o.on<engine::MouseLook>("Operator"));
  EXPECT_FALSE(o.on<engine::MouseLook>("Rig"));
  EXPECT_EQ(o.s.component<engine::DepthOfField>("CameraDyn").focalTarget.get(), o.s.scene->find("Drone_Bot_4"));
  const glm::vec3 facing = o.s.object("Operator").transform().rotation() * glm::vec3(0, 0, 1);
  EXPECT_GT(facing.x, 0.9f);  // turned to the opponent on +X
  o.press("]");
  EXPECT_TRUE(o.on<engine::DepthOfField>("CameraDyn"));
  o.press("0");
  EXPECT_FALSE(o.on<engine::SmoothLookAt>("Operator"));
  EXPECT_TRUE(o.on<engine::MouseLook>("Operator"));
  EXPECT_TRUE(o.on<engine::MouseLook>("Rig"));
  EXPECT_NEAR(o.s.object("Operator").transform().localEulerAngles().x, 10.0f, 0.01f);
  o.press("[");
  EXPECT_FALSE(o.on<engine::DepthOfField>("CameraDyn"));
}

}  // namespace
}  // namespace race_test
