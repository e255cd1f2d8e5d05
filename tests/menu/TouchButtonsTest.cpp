// The screen buttons of the race scenes: the camera-change input cycling the stored view, the
// camera tilt and its return, and the external camera kept near the drone.
#include <gtest/gtest.h>

#include "engine/core/Euler.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "foundation/StoreKeys.h"
#include "menu/Classes.h"
#include "menu/btn_GUI_onTouch.h"
#include "menu/btn_cam_change.h"
#include "tests/menu/StoreFixture.h"

namespace menu {
namespace {

// Adds a scene to the temporary store, with the store and the input provided to it, so that
// buttons can read keys and write the chosen view.
class TouchButtons : public StoreFixture {
protected:
  void SetUp() override {
    // The base has to open the store first, because its pointer is handed to the scene below.
    StoreFixture::SetUp();
    registerClasses(registry);
    // Binds the c key to CamChange, the input that the camera button listens to.
    input.loadConfigurationText(R"({"axes": [{"name": "CamChange", "source": "buttons", "positive": ["c"]}]})", "input",
                                log);
    scene = std::make_unique<engine::Scene>(log, 5);
    scene->setCatalog(&registry);
    scene->provide<engine::Store>(store.get());
    scene->provide<engine::InputState>(&input);
  }
  void frame() {
    input.update(1.0f / 60);
    scene->step(1.0f / 60);
    input.endFrame();
  }
  engine::BehaviourRegistry registry;
  engine::InputState input;
  // Declared after the input and the registry, so the scene that points to them is destroyed
  // first.
  std::unique_ptr<engine::Scene> scene;
};

TEST_F(TouchButtons, TheCameraChangeInputCyclesTheStoredView) {
  store->setInt(foundation::kCmaView, 1);
  auto& button = scene->createObject("Weapon").addComponent<btn_GUI_onTouch>();
  button.isButtonWeaponChange = true;
  frame();
  std::vector<int> views;
  for (int press = 0; press < 4; ++press) {
    // One frame down and one frame up make one press, so each round moves on by a single view.
    input.setKey("c", true);
    frame();
    input.setKey("c", false);
    frame();
    views.push_back(store->getInt(foundation::kCmaView));
  }
  // Starting from 1, the view wraps to 0 after 3, which makes four views in the cycle.
  EXPECT_EQ(views, (std::vector<int>{2, 3, 0, 1}));
}

TEST_F(TouchButtons, ASecondTiltPressLevelsTheCameraAgain) {
  engine::GameObject& camera = scene->createObject("0Main Camera");
  camera.transform().setLocalRotation(engine::eulerToQuat({10.0f, 45.0f, 0.0f}));
  auto& tilt = scene->createObject("Tilt").addComponent<btn_cam_change>();
  tilt.Released();
  EXPECT_NEAR(engine::quatToEuler(camera.transform().localRotation()).x, 90.0f, 0.01f);
  tilt.Released();
  // The second release sets the pitch to 0 and not back to the initial 10, while the heading of 45
  // degrees is kept.
  const glm::vec3 level = engine::quatToEuler(camera.transform().localRotation());
  EXPECT_NEAR(level.x, 0.0f, 0.01f);
  EXPECT_NEAR(level.y, 45.0f, 0.01f);
}

TEST_F(TouchButtons, TheExternalCameraJumpsBesideTheDroneBeyondItsReach) {
  engine::GameObject& drone = scene->createObject("Drone");
  engine::GameObject& camera = scene->createObject("External");
  auto& keeper = scene->createObject("Keeper").addComponent<btn_GUI_onTouch>();
  keeper.objDrone = &drone;
  keeper.cam_external = &camera;
  for (int jump = 0; jump < 20; ++jump) {
    // The camera ends each round within about three metres of the drone, so a move of 50 m always
    // puts it out of reach again.
    drone.transform().setPosition({0.0f, 5.0f, 50.0f * static_cast<float>(jump + 1)});
    frame();
    const glm::vec3 offset = camera.transform().position() - drone.transform().position();
    // The camera may land on either side, hence the absolute value; the height is always above the
    // drone. Twenty rounds check that the offset stays within its bounds.
    EXPECT_GE(std::abs(offset.x), 1.0f);
    EXPECT_LE(std::abs(offset.x), 2.0f);
    EXPECT_GE(offset.y, 1.0f);
    EXPECT_LE(offset.y, 2.0f);
    EXPECT_EQ(offset.z, 0.0f);
  }
}

}  // namespace
}  // namespace menu
