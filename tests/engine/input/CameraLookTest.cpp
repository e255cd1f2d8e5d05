#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/app/SceneSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputClasses.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneFiles.h"

namespace {

// A rig that yaws with the mouse, a camera on it that pitches.
class CameraLookTest : public ::testing::Test {
protected:
  CameraLookTest() {
    log.setEcho(false);
    engine::registerInputClasses(registry);
    engine::SceneFiles files(registry, ".", log);
    EXPECT_TRUE(files.load(scene, nlohmann::json::parse(R"({"objects": [
      {"name": "Rig", "components": [{"class": "MouseLook", "settings": {"pitch": false, "sensitivity": 0.5}}],
       "children": [{"name": "Camera", "components": [
         {"class": "MouseLook", "settings": {"yaw": false, "sensitivity": 0.5, "pitchLimit": 30}}]}]}]})"),
                           "rig.json"));
    input.setMouse({500, 300}, 0);
    frame();
  }
  void moveMouse(glm::vec2 by) {
    input.setMouse(input.mousePosition() + by, 0);
    frame();
  }
  void frame() { setup.step(1.0f / 60.0f); }
  glm::vec3 forward(const char* name) { return scene.find(name)->transform().rotation() * glm::vec3(0, 0, 1); }

  engine::Log log;
  engine::BehaviourRegistry registry;
  engine::SceneSetup setup{&registry, log, {.seed = 1}};
  engine::Scene& scene = setup.scene();
  engine::InputState& input = setup.input();
};

TEST_F(CameraLookTest, SidewaysTurnsTheRigUpAndDownTiltsTheCameraWithinItsLimit) {
  moveMouse({180, 0});  // 90 degrees to the right
  EXPECT_NEAR(forward("Rig").x, 1.0f, 1e-4f);
  EXPECT_NEAR(forward("Camera").y, 0.0f, 1e-4f);
  moveMouse({0, 40});  // 20 degrees up
  EXPECT_NEAR(forward("Camera").y, std::sin(glm::radians(20.0f)), 1e-4f);
  EXPECT_NEAR(forward("Rig").y, 0.0f, 1e-4f);
  moveMouse({0, 200});  // held at 30
  EXPECT_NEAR(forward("Camera").y, std::sin(glm::radians(30.0f)), 1e-4f);
  moveMouse({0, -120});  // back down to -30
  EXPECT_NEAR(forward("Camera").y, -std::sin(glm::radians(30.0f)), 1e-4f);
}

}  // namespace
