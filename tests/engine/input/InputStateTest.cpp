/*
 * Drives InputState by hand, without devices, and checks what the game would read from it. Tests
 * feed keys, axes, mouse or touches, call update() to advance time-dependent values, read the
 * results, and call endFrame() to close the frame. Press and release edges, movement and finished
 * touches last until endFrame(), while held keys and eased axis values carry over. Most
 * configurations are short JSON texts inside the test, with rates chosen so that the expected
 * values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

using engine::InputState;
using engine::TouchPhase;

namespace {

// The expected eased values are worked out for this frame length, so changing it means recomputing
// them.
constexpr float kFrame = 0.1f;

// One keyboard axis with round rates (units per second) so that each 0.1 s frame moves it by a
// known step: 0.4 towards a held direction, 0.2 back towards 0.
const char* kKeyAxes = R"({"axes": [
  {"name": "Snappy", "source": "buttons", "negative": ["a"], "positive": ["d"], "gravity": 2, "sensitivity": 4, "snap": true},
  {"name": "Smooth", "source": "buttons", "negative": ["a"], "positive": ["d"], "gravity": 2, "sensitivity": 4},
  {"name": "Backwards", "source": "buttons", "negative": ["a"], "positive": ["d"], "gravity": 2, "sensitivity": 4, "invert": true},
  {"name": "Gated", "source": "buttons", "positive": ["d"], "gravity": 2, "sensitivity": 4, "deadZone": 0.5}
]})";

// Uses EXPECT rather than ASSERT because a fatal assertion needs a function returning void. A
// faulty text therefore fails the test, but the caller still goes on with the returned state.
InputState configured(const char* text) {
  engine::Log log;
  log.setEcho(false);
  InputState input;
  EXPECT_TRUE(input.loadConfigurationText(text, "test.json", log)) << (log.errors().empty() ? "" : log.errors()[0]);
  return input;
}

// Since endFrame() has already run when this returns, callers can read axis values afterwards but
// no longer see the frame's button edges or touch endings.
void frame(InputState& input) {
  input.update(kFrame);
  input.endFrame();
}

struct HoldStep {
  // Keys not listed are released, so an empty list means that nothing is held.
  std::vector<std::string> held;  // keys held during these frames
  int frames;
};

struct EasingCase {
  const char* what;
  const char* axis;
  std::vector<HoldStep> steps;
  // What axis() returns after the last step, with easing, dead zone and inversion applied; raw is
  // the axisRaw() value, which follows the keys at once.
  float eased;
  float raw;
};

TEST(InputStateTest, KeyboardAxesEaseOverFramesAndRawJumps) {
  // Holding "d" gives 0.4, 0.8 and then 1.0, where it stops. From there, one frame of "a" leads to
  // 1.0 - 0.4 = 0.6 without snap, but to 0 - 0.4 = -0.4 with it. Six released frames would take
  // off 1.2, so the value has to stop at 0 instead of crossing it. The key dead zone only hides
  // values: 0.4 reads as 0, while 0.8 passes unscaled.
  const EasingCase cases[] = {
      {"rises by sensitivity per second", "Smooth", {{{"d"}, 2}}, 0.8f, 1.0f},
      {"stops at full deflection", "Smooth", {{{"d"}, 5}}, 1.0f, 1.0f},
      {"falls back by gravity per second", "Smooth", {{{"d"}, 5}, {{}, 1}}, 0.8f, 0.0f},
      {"comes to rest at 0", "Smooth", {{{"d"}, 5}, {{}, 6}}, 0.0f, 0.0f},
      {"turns through 0 without snap", "Smooth", {{{"d"}, 5}, {{"a"}, 1}}, 0.6f, -1.0f},
      {"snap jumps to 0 on reversing", "Snappy", {{{"d"}, 5}, {{"a"}, 1}}, -0.4f, -1.0f},
      {"both directions held fall back", "Snappy", {{{"d"}, 5}, {{"a", "d"}, 1}}, 0.8f, 0.0f},
      {"invert negates eased and raw", "Backwards", {{{"d"}, 2}}, -0.8f, -1.0f},
      {"dead zone hides a small value", "Gated", {{{"d"}, 1}}, 0.0f, 1.0f},
      {"dead zone lets a larger one through", "Gated", {{{"d"}, 2}}, 0.8f, 1.0f},
  };
  for (const EasingCase& c : cases) {
    InputState input = configured(kKeyAxes);
    for (const HoldStep& step : c.steps) {
      // Sets both keys at every step, so that a key held in the previous step is let go unless it
      // is listed again.
      for (const char* key : {"a", "d"}) input.setKey(key, std::find(step.held.begin(), step.held.end(), key) != step.held.end());
      for (int i = 0; i < step.frames; ++i) frame(input);
    }
    // A tolerance is needed because the eased value is a sum of several float steps; the raw value
    // is not accumulated.
    EXPECT_NEAR(input.axis(c.axis), c.eased, 1e-5f) << c.what;
    EXPECT_FLOAT_EQ(input.axisRaw(c.axis), c.raw) << c.what;
  }
}

TEST(InputStateTest, ControllerAxisEntriesApplyDeadZoneSensitivityAndInvert) {
  InputState input = configured(R"({"axes": [
    {"name": "Stick", "source": "controllerAxis", "axis": 3, "deadZone": 0.2},
    {"name": "Flipped", "source": "controllerAxis", "axis": 3, "deadZone": 0.2, "invert": true},
    {"name": "Doubled", "source": "controllerAxis", "axis": 3, "deadZone": 0, "sensitivity": 2}
  ]})");
  struct Row {
    float fed, stick, flipped, doubled;
  };
  // Past the dead zone the value is rescaled so that full deflection still gives 1: 0.6 becomes
  // (0.6 - 0.2) / (1 - 0.2) = 0.5, and 0.2 itself still reads 0. "Doubled" has no dead zone, so
  // 0.1 gives 0.2, while 0.6 would give 1.2 and is limited to 1.
  const Row rows[] = {{0.1f, 0.0f, 0.0f, 0.2f},  {0.2f, 0.0f, 0.0f, 0.4f},   {0.6f, 0.5f, -0.5f, 1.0f},
                      {-0.6f, -0.5f, 0.5f, -1.0f}, {1.0f, 1.0f, -1.0f, 1.0f}, {-1.0f, -1.0f, 1.0f, -1.0f}};
  for (const Row& r : rows) {
    input.setControllerAxis(3, r.fed);
    EXPECT_NEAR(input.axis("Stick"), r.stick, 1e-6f) << r.fed;
    EXPECT_NEAR(input.axisRaw("Stick"), r.stick, 1e-6f) << "read directly, no easing: " << r.fed;
    EXPECT_NEAR(input.axis("Flipped"), r.flipped, 1e-6f) << r.fed;
    EXPECT_NEAR(input.axis("Doubled"), r.doubled, 1e-6f) << "clamped to [-1, 1]: " << r.fed;
  }
}

TEST(InputStateTest, BuiltInControllerNamesReadTheRawDevice) {
  InputState input;
  input.setControllerAxis(7, 0.5f);
  input.setControllerAxis(28, -1.0f);
  input.setControllerAxis(29, 1.0f);  // no such axis: ignored
  input.setControllerAxis(0, 1.0f);
  // "Axis 0" and "Axis 29" read 0 although 1.0 was fed to both numbers. "Axis 07x" must not be
  // taken for axis 7, which holds 0.5, and "Axis 1" shows that the value fed to 0 does not end up
  // in its neighbour.
  struct Row {
    const char* name;
    float value;
  } axes[] = {{"Axis 7", 0.5f}, {"Axis 28", -1.0f}, {"Axis 29", 0.0f}, {"Axis 0", 0.0f},
              {"Axis 07x", 0.0f}, {"Axis ", 0.0f},   {"Axis 1", 0.0f}};
  for (const Row& r : axes) {
    EXPECT_FLOAT_EQ(input.axis(r.name), r.value) << r.name;
    EXPECT_FLOAT_EQ(input.axisRaw(r.name), r.value) << r.name;
  }

  input.setControllerButton(3, true);
  input.setControllerButton(20, true);  // ignored
  for (const char* name : {"joystick button 3", "Button 3"}) {
    EXPECT_TRUE(input.button(name)) << name;
    EXPECT_TRUE(input.buttonDown(name)) << name;
  }
  EXPECT_FALSE(input.button("Button 20"));
  EXPECT_FALSE(input.button("Button 2"));
  // Ends the press edge but not the hold, which lasts until the button is set to false.
  input.endFrame();
  EXPECT_TRUE(input.controllerButton(3));
  EXPECT_FALSE(input.controllerButtonDown(3));
  input.setControllerButton(3, false);
  EXPECT_TRUE(input.buttonUp("Button 3"));

  // A configured entry of a built-in name takes precedence.
  InputState remapped = configured(R"({"axes": [{"name": "Axis 2", "source": "controllerAxis", "axis": 4, "deadZone": 0}]})");
  // The two device axes get different values so that the result tells which one was read: 0.7
  // comes from the configured axis 4, 0.3 would be the built-in meaning.
  remapped.setControllerAxis(2, 0.3f);
  remapped.setControllerAxis(4, 0.7f);
  EXPECT_FLOAT_EQ(remapped.axis("Axis 2"), 0.7f);
}

TEST(InputStateTest, EntriesOfOneNameAndSetValuesCombineByLargestMagnitude) {
  InputState input = configured(R"({"axes": [
    {"name": "Horizontal", "source": "buttons", "negative": ["left"], "positive": ["right"], "gravity": 2, "sensitivity": 4},
    {"name": "Horizontal", "source": "controllerAxis", "axis": 1, "deadZone": 0}
  ]})");
  input.setControllerAxis(1, 0.5f);
  input.setKey("left", true);
  frame(input);
  EXPECT_NEAR(input.axis("Horizontal"), 0.5f, 1e-6f) << "the stick beats the key still easing in (-0.4)";
  // A second frame brings the key to -0.8, whose magnitude now exceeds the stick's 0.5. The sign
  // plays no part in the choice, only in the result.
  frame(input);
  EXPECT_NEAR(input.axis("Horizontal"), -0.8f, 1e-6f);
  EXPECT_FLOAT_EQ(input.axisRaw("Horizontal"), -1.0f);
  // A directly set value joins the same comparison rather than replacing the others: 0.9 wins here
  // because it is larger than 0.8.
  input.setAxis("Horizontal", 0.9f);
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.9f);
  EXPECT_FLOAT_EQ(input.axis("Unknown"), 0.0f);
}

TEST(InputStateTest, ConfiguredButtonsCombineTheirSources) {
  InputState input = configured(R"({"axes": [
    {"name": "Fire1", "source": "buttons", "positive": ["left ctrl", "joystick button 0", "mouse 0"]}
  ]})");
  input.setKey("left ctrl", true);
  EXPECT_TRUE(input.buttonDown("Fire1"));
  input.endFrame();
  // The controller takes over in the same frame in which the key is let go, so the combined button
  // never counts as released.
  input.setControllerButton(0, true);
  input.setKey("left ctrl", false);
  EXPECT_TRUE(input.button("Fire1"));
  EXPECT_FALSE(input.buttonUp("Fire1")) << "still held by the controller";
  input.endFrame();
  input.setControllerButton(0, false);
  EXPECT_TRUE(input.buttonUp("Fire1"));
  EXPECT_FALSE(input.button("Fire1"));
  input.endFrame();
  // The second argument is a bit mask of held mouse buttons; bit 0 is the button named "mouse 0".
  input.setMouse({10, 10}, 1u);
  EXPECT_TRUE(input.buttonDown("Fire1"));
  // Set directly (the scenario timeline) it works without any device.
  input.setButton("Pause", true);
  EXPECT_TRUE(input.buttonDown("Pause"));
}

TEST(InputStateTest, MouseAxesReadMovementBetweenUpdates) {
  InputState input = configured(R"({"axes": [
    {"name": "Mouse X", "source": "mouse", "mouseAxis": "x", "sensitivity": 0.1},
    {"name": "Mouse ScrollWheel", "source": "mouse", "mouseAxis": "wheel", "sensitivity": 0.5}
  ]})");
  input.setMouse({400, 300}, 0);
  input.update(kFrame);
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 0.0f) << "the first position is no movement";
  input.endFrame();
  // 50 pixels to the right times a sensitivity of 0.1 gives 5.0, so mouse axes are not limited to
  // [-1, 1]. The wheel gives 2 x 0.5 = 1.0.
  input.setMouse({450, 300}, 0);
  input.addMouseWheel(2);
  input.update(kFrame);
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 5.0f);
  EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 1.0f);
  input.endFrame();
  // With no new mouse input, this update must read 0; movement and wheel steps count for one frame
  // only.
  input.update(kFrame);
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 0.0f);
}

TEST(InputStateTest, TouchesGoThroughTheirPhasesFrameByFrame) {
  InputState input;
  input.beginTouch(4, {100, 100});
  input.moveTouch(4, {110, 100});
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began) << "a start stays visible in its frame";
  EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(10, 0));
  input.endFrame();
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(0, 0));
  input.moveTouch(4, {110, 130});
  input.moveTouch(99, {0, 0});  // unknown: ignored
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(0, 30));
  input.endFrame();
  // The last argument marks the touch as cancelled instead of ended. It stays listed until
  // endFrame(), so that readers can see how it finished.
  input.endTouch(4, {110, 130}, true);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Cancelled);
  input.endFrame();
  EXPECT_TRUE(input.touches().empty());
}

TEST(InputStateTest, LeftMouseButtonActsAsATouch) {
  InputState input;
  // Looks the touch up afresh on each call and returns a copy, or nothing when the mouse is not
  // acting as a touch.
  const auto mouseTouch = [&]() -> std::optional<engine::Touch> {
    for (const engine::Touch& t : input.touchesWithMouse())
      if (t.id == InputState::kMouseTouchId) return t;
    return std::nullopt;
  };
  input.setMouse({50, 60}, 2u);  // right button only
  input.update(kFrame);
  EXPECT_FALSE(mouseTouch());
  input.endFrame();
  // One entry per frame, read together with the two arrays below: press in place, hold still, drag
  // 20 pixels to the right, release. The release frame still yields a touch, in phase Ended.
  const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved, TouchPhase::Ended};
  const glm::vec2 positions[] = {{50, 60}, {50, 60}, {70, 60}, {70, 60}};
  const std::uint32_t buttons[] = {1u, 1u, 1u, 0u};
  for (int i = 0; i < 4; ++i) {
    input.setMouse(positions[i], buttons[i]);
    input.update(kFrame);
    ASSERT_TRUE(mouseTouch()) << i;
    EXPECT_EQ(mouseTouch()->phase, expected[i]) << i;
    EXPECT_EQ(mouseTouch()->position, positions[i]) << i;
    input.endFrame();
  }
  EXPECT_FALSE(mouseTouch()) << "gone the frame after release";
}

}  // namespace
