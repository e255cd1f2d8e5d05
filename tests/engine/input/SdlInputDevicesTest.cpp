/*
 * Feeds SDL events to SdlInputDevices and checks what arrives in the InputState it was built on.
 * Keyboard, mouse, finger and window events are made by hand and passed straight to handle(). The
 * controller test instead attaches a virtual device and lets SDL produce the events, which pump()
 * passes on.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/InputState.h"
#include "engine/input/SdlInputDevices.h"

using engine::InputState;
using engine::TouchPhase;

namespace {

class SdlInputDevicesTest : public ::testing::Test {
protected:
  // Vertical positions are flipped against this size, and finger positions, which SDL gives as
  // fractions, are scaled by it.
  SdlInputDevicesTest() { input.setScreenSize(800, 600); }

  // Hands every queued SDL event to the devices, as the main loop does.
  void pump() {
    SDL_Event event;
    SDL_PumpEvents();
    while (SDL_PollEvent(&event)) devices.handle(event);
  }

  InputState input;
  // Has to stay below input: members are initialised in the order of their declaration, and this
  // one is built on the other.
  engine::SdlInputDevices devices{input};
};

SDL_Event keyEvent(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

TEST_F(SdlInputDevicesTest, KeysArriveByTheirLowerCaseNames) {
  const struct {
    SDL_Keycode key;
    const char* name;
  } keys[] = {{SDLK_a, "a"}, {SDLK_SPACE, "space"}, {SDLK_LSHIFT, "left shift"}, {SDLK_UP, "up"},
              {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"}};
  for (const auto& k : keys) {
    devices.handle(keyEvent(k.key, true));
    EXPECT_TRUE(input.keyDown(k.name)) << k.name;
    input.endFrame();
    // endFrame() above has cleared the press edge while the key is still held, so a repeat wrongly
    // taken for a press would show up as keyDown here.
    devices.handle(keyEvent(k.key, true, true));  // key repeat is no new press
    EXPECT_FALSE(input.keyDown(k.name)) << k.name;
    devices.handle(keyEvent(k.key, false));
    EXPECT_TRUE(input.keyUp(k.name)) << k.name;
  }
}

TEST_F(SdlInputDevicesTest, MouseAndFingersUseABottomLeftOrigin) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 100;
  e.button.y = 50;
  devices.handle(e);
  // SDL counts y from the top, so 50 on a screen 600 high becomes 600 - 50 = 550.
  EXPECT_EQ(input.mousePosition(), glm::vec2(100, 550));
  EXPECT_TRUE(input.mouseButtonDown(1));

  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger: the finger events carry it
  e.button.button = SDL_BUTTON_LEFT;
  EXPECT_FALSE(devices.handle(e));
  EXPECT_FALSE(input.mouseButton(0));

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 123456789;
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.25f;
  devices.handle(f);
  // The finger moves before any endFrame(), so its phase is still Began below. The position is
  // 0.25 x 800 = 200 and (1 - 0.5) x 600 = 300.
  f.type = SDL_FINGERMOTION;
  f.tfinger.y = 0.5f;
  devices.handle(f);
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].position, glm::vec2(200, 300));
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
  f.type = SDL_FINGERUP;
  devices.handle(f);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);

  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  w.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  w.window.data1 = 1024;
  w.window.data2 = 768;
  devices.handle(w);
  EXPECT_EQ(input.screenSize(), glm::ivec2(1024, 768));
}

// A virtual game controller stands in for a plugged-in pad: SDL maps its axes and buttons in
// the standard order (left x, left y, right x, right y, triggers; a, b, x, y, back, guide, start...).
TEST_F(SdlInputDevicesTest, AGameControllerFeedsTheStandardNumberingAndUnplugsCleanly) {
  // Six axes, fifteen buttons and no hat, so the d-pad arrives as buttons.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // Delivers the event for the new device. This must come before the lookup below, since SDL finds
  // a joystick by instance id only once it has been opened.
  pump();
  ASSERT_EQ(devices.deviceCount(), 1);
  ASSERT_EQ(input.controllerNames().size(), 1u);
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);

  // SDL counts these axes from 0, InputState from 1, and the orders differ: the right stick's x is
  // axis 4, because axis 3 combines the triggers. Both ends of the 16-bit range must reach full
  // deflection, although -32768 is one step further from 0 than 32767.
  const struct {
    int sdlAxis;
    std::int16_t value;
    int axis;
    float expected;
  } axes[] = {{SDL_CONTROLLER_AXIS_LEFTX, -32768, 1, -1.0f}, {SDL_CONTROLLER_AXIS_LEFTY, 32767, 2, 1.0f},
              {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 4, 1.0f},  {SDL_CONTROLLER_AXIS_RIGHTY, -32768, 5, -1.0f},
              {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, 10, 1.0f}};
  for (const auto& a : axes) SDL_JoystickSetVirtualAxis(pad, a.sdlAxis, a.value);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  // Setting virtual axes and buttons only stores their values; the update makes SDL compare them
  // with the previous state and queue events for the changes.
  SDL_JoystickUpdate();
  pump();
  for (const auto& a : axes) EXPECT_NEAR(input.controllerAxis(a.axis), a.expected, 1e-4f) << "axis " << a.axis;
  EXPECT_NEAR(input.axis("Axis 3"), 1.0f, 1e-4f) << "both triggers: right positive";
  EXPECT_FLOAT_EQ(input.axis("Axis 7"), 1.0f) << "d-pad up";
  EXPECT_TRUE(input.button("joystick button 7")) << "start";

  // Detached with the stick deflected and START held, without any release being sent first, so the
  // zero values below can only come from handling the removal.
  SDL_JoystickDetachVirtual(index);
  pump();
  EXPECT_EQ(devices.deviceCount(), 0);
  EXPECT_TRUE(input.controllerNames().empty());
  EXPECT_FLOAT_EQ(input.controllerAxis(2), 0.0f) << "nothing stays stuck";
  EXPECT_FALSE(input.controllerButton(7));
}

}  // namespace
