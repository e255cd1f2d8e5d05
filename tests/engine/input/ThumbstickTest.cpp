#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputClasses.h"
#include "engine/input/InputState.h"
#include "engine/input/Thumbstick.h"
#include "engine/scene/SceneFiles.h"
#include "engine/app/SceneSetup.h"

using engine::InputState;

namespace {

// Two sticks side by side on a 1000 x 500 screen, as a scene file sets them up: the left one
// rests at (250, 250), the right one at (750, 250), both with a range of 0.2 x 500 = 100 px.
const char* kSticks = R"({"objects": [
  {"name": "StickLeft", "components": [{"class": "Thumbstick", "settings": {
    "horizontalAxis": "0XT", "verticalAxis": "0YT", "area": [0, 0, 0.5, 1], "radius": 0.2}}]},
  {"name": "StickRight", "components": [{"class": "Thumbstick", "settings": {
    "horizontalAxis": "1XT", "verticalAxis": "1YT", "area": [0.5, 0, 0.5, 1], "radius": 0.2, "deadZone": 0.5}}]}
]})";

class ThumbstickTest : public ::testing::Test {
protected:
  ThumbstickTest() {
    log.setEcho(false);
    engine::registerInputClasses(registry);
    input.setScreenSize(1000, 500);
    engine::SceneFiles files(registry, ".", log);
    EXPECT_TRUE(files.load(scene, nlohmann::json::parse(kSticks), "sticks.json")) << log.errors().front();
  }

  // One frame as the main loop runs it.
  void frame() { setup.step(1.0f / 60.0f); }
  glm::vec2 left() const { return {input.axis("0XT"), input.axis("0YT")}; }
  glm::vec2 right() const { return {input.axis("1XT"), input.axis("1YT")}; }

  engine::Log log;
  engine::BehaviourRegistry registry;
  engine::SceneSetup setup{&registry, log, {.seed = 1}};
  engine::Scene& scene = setup.scene();
  InputState& input = setup.input();
};

void expectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST_F(ThumbstickTest, FollowsATouchThatBeganOnItAndRecentresOnRelease) {
  input.beginTouch(1, {300, 250});
  frame();
  expectNear(left(), {0.5f, 0.0f}, "half the range to the right");
  input.moveTouch(1, {250, 450});
  frame();
  expectNear(left(), {0.0f, 1.0f}, "clamped to full range, +y up");
  input.moveTouch(1, {550, 650});  // far outside the stick's area, still followed
  frame();
  expectNear(left(), {0.6f, 0.8f}, "clamped to the circle, direction kept");
  expectNear(right(), {0.0f, 0.0f}, "the other stick is untouched");
  input.endTouch(1, {550, 650});
  frame();
  expectNear(left(), {0.0f, 0.0f}, "back at rest");
}

TEST_F(ThumbstickTest, TwoTouchesDriveTwoSticksIndependently) {
  input.beginTouch(7, {250, 200});
  input.beginTouch(8, {750, 350});
  frame();
  expectNear(left(), {0.0f, -0.5f}, "left");
  expectNear(right(), {0.0f, 1.0f}, "right (past its dead zone of 0.5)");
  input.moveTouch(8, {825, 250});  // 0.75 of the range: rescaled past the dead zone to 0.5
  input.endTouch(7, {250, 200});
  frame();
  expectNear(left(), {0.0f, 0.0f}, "left released");
  expectNear(right(), {0.5f, 0.0f}, "right keeps its own touch");
  input.moveTouch(8, {790, 250});  // 0.4 of the range: inside the dead zone
  frame();
  expectNear(right(), {0.0f, 0.0f}, "inside the dead zone");
}

TEST_F(ThumbstickTest, IgnoresTouchesThatDidNotBeginOnIt) {
  input.beginTouch(3, {700, 250});  // begins on the right stick
  frame();
  input.moveTouch(3, {260, 250});  // and slides over the left one
  frame();
  expectNear(left(), {0.0f, 0.0f}, "a touch that slid in is not claimed");
}

TEST_F(ThumbstickTest, TheMouseDrivesItLikeATouch) {
  input.setMouse({250, 300}, 1u);
  frame();
  expectNear(left(), {0.0f, 0.5f}, "pressed");
  input.setMouse({150, 250}, 1u);
  frame();
  expectNear(left(), {-1.0f, 0.0f}, "dragged");
  input.setMouse({150, 250}, 0u);
  frame();
  expectNear(left(), {0.0f, 0.0f}, "released");
}

TEST_F(ThumbstickTest, HidingTheStickZeroesItsAxes) {
  input.beginTouch(1, {350, 250});
  frame();
  expectNear(left(), {1.0f, 0.0f}, "held");
  scene.find("StickLeft")->setActive(false);
  frame();
  expectNear(left(), {0.0f, 0.0f}, "hidden while held");
}

}  // namespace
