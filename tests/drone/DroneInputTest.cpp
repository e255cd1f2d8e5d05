#include <gtest/gtest.h>

#include <string>

#include "drone/rules/StickLayout.h"
#include "foundation/StoreKeys.h"
#include "tests/drone/DroneFixture.h"

namespace {

using drone_test::DroneScene;

// Every virtual axis an input mode may read, each with its own value, so the control axes show
// which name they came from and with which sign.
const std::pair<const char*, float> kAxisValues[] = {
    {"0XT", 0.11f}, {"0YT", 0.12f}, {"1XT", 0.13f}, {"1YT", 0.14f},
    {"0X", 0.21f}, {"0Y", 0.22f}, {"1X", 0.23f}, {"1Y", 0.24f}, {"XX", 0.25f}, {"XY", 0.26f},
    {"Horizontal_key", 0.31f}, {"Vertical key", 0.32f}, {"Horizontal_key2", 0.33f}, {"Vertical key2", 0.34f},
};
// Controller axes of the custom mapping.
const std::pair<int, float> kControllerValues[] = {{1, 0.41f}, {2, 0.42f}, {4, 0.44f}, {5, 0.45f}};

struct ModeCase {
  int mode;
  bool mode2 = false, xinput = false;
  drone::Sticks<bool> inverted{};  // custom mapping
  drone::Sticks<float> expected{};
};

TEST(DroneInput, EachModeAndLayoutReadsItsAxesWithTheirSigns) {
  const ModeCase cases[] = {
      {.mode = 0, .mode2 = true, .expected = {.yaw = 0.11f, .throttle = 0.12f, .roll = -0.13f, .pitch = -0.14f}},
      {.mode = 0, .expected = {.yaw = 0.13f, .throttle = 0.14f, .roll = -0.11f, .pitch = -0.12f}},
      {.mode = 1, .mode2 = true, .xinput = true,
       .expected = {.yaw = 0.21f, .throttle = 0.22f, .roll = 0.25f, .pitch = 0.26f}},
      {.mode = 1, .mode2 = true, .expected = {.yaw = 0.21f, .throttle = 0.22f, .roll = 0.23f, .pitch = 0.24f}},
      {.mode = 1, .xinput = true, .expected = {.yaw = -0.25f, .throttle = -0.26f, .roll = -0.21f, .pitch = -0.22f}},
      {.mode = 1, .expected = {.yaw = -0.23f, .throttle = -0.24f, .roll = -0.21f, .pitch = -0.22f}},
      // Custom: throttle and roll read negated unless inverted, yaw and pitch the other way;
      // the stick layout plays no part.
      {.mode = 2, .mode2 = true, .expected = {.yaw = 0.41f, .throttle = -0.42f, .roll = -0.44f, .pitch = 0.45f}},
      {.mode = 2,
       .inverted = {.yaw = true, .throttle = true, .roll = true, .pitch = true},
       .expected = {.yaw = -0.41f, .throttle = 0.42f, .roll = 0.44f, .pitch = -0.45f}},
      {.mode = 3, .mode2 = true, .expected = {.yaw = 0.31f, .throttle = 0.32f, .roll = 0.33f, .pitch = 0.34f}},
      {.mode = 3, .expected = {.yaw = -0.33f, .throttle = -0.34f, .roll = -0.31f, .pitch = -0.32f}},
  };
  for (const auto& c : cases) {
    DroneScene s;
    drone_test::presetFlightKeys(*s.store);
    s.load(nlohmann::json{{"objects", {{{"prefab", "fixtures/bare_drone.json"}}}}});
    s.steps(1);
    auto& d = s.drone();
    d.ifGameInput = c.mode;
    d.LeftHandedMode = c.mode2;
    d.ifXinput = c.xinput;
    d.inputMapped_Yaw = "Axis 1";
    d.inputMapped_Throttle = "Axis 2";
    d.inputMapped_Roll = "Axis 4";
    d.inputMapped_Pitch = "Axis 5";
    d.InvertInputYaw = c.inverted.yaw;
    d.InvertInputThrottle = c.inverted.throttle;
    d.InvertInputRoll = c.inverted.roll;
    d.InvertInputPitch = c.inverted.pitch;
    for (const auto& [name, value] : kAxisValues) s.input.setAxis(name, value);
    for (const auto& [number, value] : kControllerValues) s.input.setControllerAxis(number, value);
    s.steps(1);
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " Mode " << (c.mode2 ? 2 : 1) << " xinput " << c.xinput);
    EXPECT_FLOAT_EQ(d.Pitch_Axis_X, c.expected.yaw);
    EXPECT_FLOAT_EQ(d.Yaw_Axis_Y, c.expected.throttle);
    EXPECT_FLOAT_EQ(d.Tilt_Axis_X, c.expected.roll);
    EXPECT_FLOAT_EQ(d.Tilt_Axis_Y, c.expected.pitch);
  }
}

// No axis is set here, so the sticks read 0. Throttle runs from -1 to 1 on the axis and from 0 to
// 1 in pVisotaJoy, which puts a released stick at (0 + 1) / 2 = 0.5.
TEST(DroneInput, ReleasedTouchSticksHoverWithLevelTargets) {
  DroneScene s;
  drone_test::presetFlightKeys(*s.store);
  s.store->setInt(foundation::kIsGameInputPref, 0);
  s.loadFile("scenes/test_ground.json");
  s.drone().pMyScore = 100;
  s.run(3.1);
  auto& d = s.drone();
  EXPECT_TRUE(s.scene->findAllNamed("Joystick_Left").front()->activeSelf());  // shown while flying
  EXPECT_FLOAT_EQ(d.Yaw_Axis_Y, 0.0f);
  EXPECT_FLOAT_EQ(d.pVisotaJoy, 0.5f);
  EXPECT_FLOAT_EQ(d.Pitch_Axis_X, 0.0f);
  EXPECT_FLOAT_EQ(d.Tilt_Axis_X, 0.0f);
  EXPECT_FLOAT_EQ(d.Tilt_Axis_Y, 0.0f);
  EXPECT_FLOAT_EQ(d.pWindStena, 1.0f);  // hands off in the open: its own arms are no wall
  // The stick must disappear within this call: no step is run before the next check.
  d.ChangeActive(false);
  EXPECT_FALSE(s.scene->findAllNamed("Joystick_Left").front()->activeSelf());
}

// Starts each button test from a loaded bare drone with input setting 1 stored and one step
// already run.
class GamepadButtons : public testing::Test {
protected:
  void SetUp() override {
    drone_test::presetFlightKeys(*s.store);
    s.store->setInt(foundation::kIsGameInputPref, 1);
    s.load(nlohmann::json{{"objects", {{{"prefab", "fixtures/bare_drone.json"}}}}});
    s.steps(1);
  }
  DroneScene s;
};

// Eighty steps leave room for three waits of 0.5 s. Three changes, not four, also show that the
// first press has to wait.
TEST_F(GamepadButtons, HeldCameraButtonCyclesEveryHalfSecondAndBlocksPause) {
  s.store->setInt(foundation::kCmaView, 0);
  s.input.setButton("CamChange", true);
  int changes = 0;
  int last = s.drone().pTempWeapon;
  for (int i = 0; i < 80; ++i) {  // 1.6 s
    s.steps(1);
    if (s.drone().pTempWeapon != last) ++changes, last = s.drone().pTempWeapon;
  }
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(s.drone().pTempWeapon, 0);  // 0 → 1 → 2 → 0, never 3
  s.input.setButton("CamChange", false);
  s.input.setButton("Pause", true);
  s.steps(1);
  EXPECT_FALSE(s.drone().ifViewAnithingUI);  // within 0.5 s of the last change
}

TEST_F(GamepadButtons, NoButtonActsWhileAWindowIsOpen) {
  s.drone().ViewMenus(true);
  const int view = s.drone().pTempWeapon;
  s.input.setButton("CamChange", true);
  // One second is twice the button wait, so an unblocked camera button would have changed the view
  // by now.
  s.run(1.0);
  EXPECT_EQ(s.drone().pTempWeapon, view);
}

TEST_F(GamepadButtons, PauseButtonPausesTheGameWhenThereIsAPauseWindow) {
  // Outlasts the half-second wait, so that the refused pause below is due to the lack of a window
  // and not to the timer.
  s.run(0.6);
  s.input.setButton("Pause", true);
  s.steps(1);
  EXPECT_FALSE(s.drone().ifViewAnithingUI) << "no window to close again: the game must go on";
  EXPECT_FLOAT_EQ(s.scene->clock().timeScale(), 1.0f);

  engine::GameObject& window = s.scene->createObject("GuiPause");
  // Starts hidden, so finding it active later proves that the pause opened it.
  window.setActive(false);
  s.drone().GuiPause = &window;
  // The button is released while the wait runs out again, which makes the next step the first to
  // see the new press.
  s.input.setButton("Pause", false);
  s.run(0.6);
  s.input.setButton("Pause", true);
  s.steps(1);
  EXPECT_TRUE(s.drone().ifViewAnithingUI);
  EXPECT_TRUE(window.activeSelf());
  EXPECT_FALSE(s.drone().pActive);
  EXPECT_FLOAT_EQ(s.scene->clock().timeScale(), 0.0f);
}

TEST(DroneMapping, CapturesAxesAndButtonsForTheControlBeingListenedFor) {
  DroneScene s;
  s.load(nlohmann::json{{"objects", {{{"prefab", "fixtures/bare_drone.json"}}}}});
  s.steps(1);
  auto& d = s.drone();

  // Two axes past 0.9 in one pass: each is saved in turn, the higher-numbered one stays.
  d.ChangeListenAxis("Throttle");
  EXPECT_EQ(d.inputAlertInput, "Pls input Throttle Axis");
  s.input.setControllerAxis(3, 1.0f);
  // The size of the deflection counts, not its direction: -0.95 passes the limit of 0.9 as 0.95.
  s.input.setControllerAxis(7, -0.95f);
  s.steps(1);
  EXPECT_FALSE(d.ifListen);
  EXPECT_EQ(d.inputMapped_Throttle, "Axis 7");
  EXPECT_EQ(s.store->getString(foundation::kMappedThrottlePref), "Axis 7");
  EXPECT_EQ(d.inputAlertInput, "");
  EXPECT_NE(d.inputTextAxis.find("Axis 3:1.00\n"), std::string::npos);
  // Both axes return to rest so that they cannot answer the next request.
  s.input.setControllerAxis(3, 0.0f);
  s.input.setControllerAxis(7, 0.0f);

  d.ChangeListenAxis("Camera");
  EXPECT_EQ(d.inputAlertInput, "Pls input Camera Button");
  s.input.setControllerButton(4, true);
  s.steps(1);
  EXPECT_EQ(d.inputMapped_Camera, "Button 4");
  EXPECT_EQ(s.store->getString(foundation::kMappedCameraPref), "Button 4");
  EXPECT_NE(d.buttonText.find("Btn 4:True\n"), std::string::npos);
  s.input.setControllerButton(4, false);

  // A button while an axis is wanted ends listening with nothing stored.
  d.ChangeListenAxis("Yaw");
  s.input.setControllerButton(2, true);
  s.steps(1);
  EXPECT_FALSE(d.ifListen);
  EXPECT_EQ(d.inputMapped_Yaw, "");
  EXPECT_FALSE(s.store->hasKey(foundation::kMappedYawPref));

  d.InvertInputRoll = true;
  // Stores the flag as it stands at the call: true is written as 1.
  d.SetInvertAxis("Roll");
  EXPECT_EQ(s.store->getInt(foundation::kMappedRollInvertPref), 1);
}

}  // namespace

// With no coins every start-up asks for the not-enough-coins window; a scene without that window
// must not be left paused with nothing on screen to close.
TEST(DroneStartUp, NoCoinsWithoutTheirWindowLeavesTheGameRunning) {
  DroneScene s;
  drone_test::presetFlightKeys(*s.store);
  s.loadFile("scenes/test_ground.json");
  s.drone().pMyScore = 0;
  s.run(3.1);
  EXPECT_FLOAT_EQ(s.scene->clock().timeScale(), 1.0f);
  EXPECT_TRUE(s.drone().pActive);
  EXPECT_FALSE(s.drone().ifViewAnithingUI);
}
