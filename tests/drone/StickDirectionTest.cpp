// The sticks fly the drone where its first-person camera looks, whatever the input mode, stick
// layout or camera view: forward goes the way the picture looks, right goes to the picture's
// right, and yaw right turns the picture to the right. Each case drives the devices a player
// would use (touches on the on-screen sticks, controller axes, keys) through the game's input
// configuration and the game's drone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/input/Thumbstick.h"
#include "engine/render/Camera.h"
#include "foundation/StoreKeys.h"
#include "tests/drone/DroneFixture.h"

namespace {

using drone_test::DroneScene;

/// Stick deflections as the player means them: throttle up, yaw right, roll right, pitch forward.
struct Sticks {
  float throttle = 0, yaw = 0, roll = 0, pitch = 0;
};

enum class Device { Touch, Gamepad, Plainpad, Custom, Keyboard };

struct InputCase {
  const char* name;
  Device device;
  bool mode2;
};

const InputCase kInputs[] = {
    {"TouchMode2", Device::Touch, true},         {"TouchMode1", Device::Touch, false},
    {"GamepadMode2", Device::Gamepad, true},     {"GamepadMode1", Device::Gamepad, false},
    {"PlainJoystickMode2", Device::Plainpad, true}, {"CustomMapping", Device::Custom, true},
    {"KeyboardMode2", Device::Keyboard, true},   {"KeyboardMode1", Device::Keyboard, false},
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

constexpr float kHeadingDegrees = 35.0f;  // the start point's yaw: no axis of the world lines up

glm::vec3 flat(glm::vec3 v) {
  v.y = 0.0f;
  return glm::normalize(v);
}

class StickDirection : public testing::TestWithParam<std::tuple<InputCase, int>> {
protected:
  void SetUp() override {
    const auto& [input, view] = GetParam();
    ASSERT_TRUE(s.input.loadConfiguration(std::string(PROPSTORM_CONTENT_DIR) + "/input.json", s.log));
    drone_test::presetFlightKeys(*s.store);
    namespace k = foundation;
    const int mode = input.device == Device::Touch     ? 0
                     : input.device == Device::Custom   ? 2
                     : input.device == Device::Keyboard ? 3
                                                        : 1;
    s.store->setInt(k::kIsGameInputPref, mode);
    s.store->setInt(k::kIsLeftHandedModePref, input.mode2 ? 1 : 0);
    s.store->setInt(k::kIsXInputModePref, input.device == Device::Plainpad ? 0 : 1);
    s.store->setString(k::kMappedThrottlePref, "Axis 2");
    s.store->setString(k::kMappedYawPref, "Axis 1");
    s.store->setString(k::kMappedRollPref, "Axis 4");
    s.store->setString(k::kMappedPitchPref, "Axis 5");
    s.store->setInt(k::kCmaView, view);
    const nlohmann::json ground = {
        {"name", "Ground"},
        {"transform", {{"position", {0, -0.5, 0}}}},
        {"components", {{{"class", "BoxCollider"}, {"settings", {{"size", {400, 1, 400}}}}}}}};
    const nlohmann::json start = {{"name", "Start_1"},
                                  {"transform", {{"position", {0, 0.2, 0}}, {"rotation", {0, kHeadingDegrees, 0}}}}};
    const nlohmann::json starts = {{"name", "Check_Finish_all"}, {"children", nlohmann::json::array({start})}};
    s.load({{"objects", nlohmann::json::array({ground, starts, {{"prefab", "prefabs/drone.json"}}})}});
    s.drone().pMyScore = 100;
    s.run(3.02);
    ASSERT_TRUE(s.drone().pActive);
    ASSERT_EQ(s.drone().pTempWeapon, view);
  }

  // Feeds the deflections to the devices of this case's input mode.
  void hold(const Sticks& st) {
    const InputCase& input = std::get<0>(GetParam());
    // The throttle stick carries throttle and yaw; the cyclic stick roll and pitch. Mode 2 has the
    // throttle stick on the left.
    const glm::vec2 throttleStick{st.yaw, st.throttle}, cyclicStick{st.roll, st.pitch};
    const glm::vec2 left = input.mode2 ? throttleStick : cyclicStick;
    const glm::vec2 right = input.mode2 ? cyclicStick : throttleStick;
    switch (input.device) {
      case Device::Touch: touch(left, right); break;
      case Device::Gamepad:
      case Device::Custom:
        // A game controller: left stick axes 1, 2, right stick 4, 5, down positive. The custom
        // mapping above puts the controls where Mode 2 has them.
        controllerSticks(left, right, 4);
        break;
      case Device::Plainpad:
        // A joystick SDL does not know: its second stick comes as axes 3 and 4.
        controllerSticks(left, right, 3);
        break;
      case Device::Keyboard:
        // WASD is the left stick, the arrows the right one.
        keys(left, "a", "d", "s", "w");
        keys(right, "left", "right", "down", "up");
        break;
    }
  }

  // The left stick on axes 1, 2 and the right one from `rightX` on, down positive.
  void controllerSticks(glm::vec2 left, glm::vec2 right, int rightX) {
    s.input.setControllerAxis(1, left.x);
    s.input.setControllerAxis(2, -left.y);
    s.input.setControllerAxis(rightX, right.x);
    s.input.setControllerAxis(rightX + 1, -right.y);
  }

  void keys(glm::vec2 stick, const char* negX, const char* posX, const char* negY, const char* posY) {
    s.input.setKey(negX, stick.x < 0.0f);
    s.input.setKey(posX, stick.x > 0.0f);
    s.input.setKey(negY, stick.y < 0.0f);
    s.input.setKey(posY, stick.y > 0.0f);
  }

  // Lifts both fingers and puts each deflected one down again on its stick.
  void touch(glm::vec2 left, glm::vec2 right) {
    const glm::vec2 deflections[] = {left, right};
    const char* sticks[] = {"Joystick_Left", "Joystick_Right"};
    for (int id = 0; id < 2; ++id) {
      s.input.endTouch(id, {0.0f, 0.0f});
      if (deflections[id] == glm::vec2(0.0f)) continue;
      const auto* stick = s.scene->find(sticks[id])->getComponent<engine::Thumbstick>();
      const glm::vec2 screen = s.input.screenSize();
      const glm::vec2 centre = (glm::vec2(stick->area.x, stick->area.y) + glm::vec2(stick->area.z, stick->area.w) * 0.5f) * screen;
      s.input.beginTouch(id, centre + deflections[id] * stick->radius * screen.y * 1.2f);
    }
  }

  // The drone hovering at rest 3 m up on its heading, the sticks released.
  void placeHovering() {
    hold({});
    s.steps(1);
    s.drone().ToStartposition({0.0f, 3.0f, 0.0f});
    s.drone().ToRotationDrone(engine::eulerToQuat({0.0f, kHeadingDegrees, 0.0f}));
    s.steps(1);
  }

  // The fixed camera's rig, active or not: it is where the first-person picture comes from.
  const engine::Transform& firstPersonCamera() { return s.drone().cam_weapon.get()->transform(); }

  // Where the drone goes in a second of `sticks`, in the first-person camera's frame at the start:
  // x to the picture's right, y along its view.
  glm::vec2 movedInPicture(const Sticks& sticks) {
    placeHovering();
    const glm::vec3 from = s.scene->find("Drone")->transform().position();
    const glm::vec3 ahead = flat(firstPersonCamera().forward()), right = flat(firstPersonCamera().right());
    hold(sticks);
    s.run(1.0);
    const glm::vec3 moved = s.scene->find("Drone")->transform().position() - from;
    return {glm::dot(moved, right), glm::dot(moved, ahead)};
  }

  DroneScene s;
};

TEST_P(StickDirection, ForwardRightAndYawFollowTheFirstPersonPicture) {
  if (std::get<1>(GetParam()) <= 1) {
    // The first-person and chase cameras look the way the drone flies; the external and fixed
    // views watch it from elsewhere.
    const auto* camera = engine::Camera::main(*s.scene);
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(glm::dot(flat(camera->transform().forward()), flat(firstPersonCamera().forward())), 0.99f);
  }
  // The gimbal camera's rig looks the same way as the fixed one.
  EXPECT_GT(glm::dot(flat(s.drone().cam_h2d.get()->transform().forward()), flat(firstPersonCamera().forward())), 0.99f);

  const glm::vec2 forward = movedInPicture({.pitch = 1.0f});
  EXPECT_GT(forward.y, 1.0f) << "stick forward must fly the way the camera looks";
  EXPECT_LT(std::fabs(forward.x), 0.25f * forward.y);

  const glm::vec2 right = movedInPicture({.roll = 1.0f});
  EXPECT_GT(right.x, 1.0f) << "stick right must fly to the picture's right";
  EXPECT_LT(std::fabs(right.y), 0.25f * right.x);

  placeHovering();
  const glm::vec3 ahead = flat(firstPersonCamera().forward()), toRight = flat(firstPersonCamera().right());
  hold({.yaw = 1.0f});
  s.run(0.2);
  const glm::vec3 turned = flat(firstPersonCamera().forward());
  const float degreesRight = glm::degrees(std::atan2(glm::dot(turned, toRight), glm::dot(turned, ahead)));
  EXPECT_GT(degreesRight, 5.0f) << "yaw right must turn the picture to the right";
  EXPECT_LT(degreesRight, 170.0f);
}

INSTANTIATE_TEST_SUITE_P(AllModesAndViews, StickDirection, testing::Combine(testing::ValuesIn(kInputs), testing::Values(0, 1, 2, 3)),
                         [](const testing::TestParamInfo<StickDirection::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) + "View" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
