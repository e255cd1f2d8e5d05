// Drone_controleNew's input: the sticks in the four input modes, the option switches and the mapping screen.
#include <cstdio>
#include <string>

#include "drone/rules/DroneParts.h"
#include "drone/Drone_controleNew.h"
#include "drone/rules/StickLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/store/Store.h"
#include "foundation/ControllerCapture.h"
#include "foundation/StoreKeys.h"

namespace drone {

namespace {

/// A mapped control of the mapping screen: its name, store keys and fields.
struct MappedControl {
  const char* name;
  std::string_view key;
  std::string_view invertKey;  // empty for buttons
  std::string Drone_controleNew::*mapped;
  std::string Drone_controleNew::*text;
  bool Drone_controleNew::*invert;  // nullptr for buttons
};

using D = Drone_controleNew;
// The names double as lookup keys: the text passed to ChangeListenAxis or SetInvertAxis must match
// one exactly, including case.
const MappedControl kAxisControls[] = {
    {"Throttle", foundation::kMappedThrottlePref, foundation::kMappedThrottleInvertPref, &D::inputMapped_Throttle,
     &D::inputThrottle, &D::InvertInputThrottle},
    {"Yaw", foundation::kMappedYawPref, foundation::kMappedYawInvertPref, &D::inputMapped_Yaw, &D::inputYaw,
     &D::InvertInputYaw},
    {"Pitch", foundation::kMappedPitchPref, foundation::kMappedPitchInvertPref, &D::inputMapped_Pitch, &D::inputPitch,
     &D::InvertInputPitch},
    {"Roll", foundation::kMappedRollPref, foundation::kMappedRollInvertPref, &D::inputMapped_Roll, &D::inputRoll,
     &D::InvertInputRoll},
};
// These entries have no invert key or flag, so code that uses invert must walk the axis table
// only.
const MappedControl kButtonControls[] = {
    {"Camera", foundation::kMappedCameraPref, {}, &D::inputMapped_Camera, &D::inputCamera, nullptr},
    {"Pause", foundation::kMappedPausePref, {}, &D::inputMapped_Pause, &D::inputPause, nullptr},
};

template <std::size_t N>
const MappedControl* findControl(const MappedControl (&controls)[N], std::string_view name) {
  for (const MappedControl& c : controls)
    if (name == c.name) return &c;
  // Null is a normal answer here. Callers use it to tell an axis from a button and to reject input
  // of the wrong kind.
  return nullptr;
}

}  // namespace

void Drone_controleNew::readControls() {
  if (inputMode() == InputMode::GamepadDefault || inputMode() == InputMode::CustomMapped) gamepadButtons();
  const engine::InputState* in = input();
  const auto sources = axisSources(inputMode(), LeftHandedMode, ifXinput, customMapping());
  if (!in || !sources) return;
  auto read = [in](const AxisRead& source) {
    const float value = in->axis(source.name);
    return source.negate ? -value : value;
  };
  Pitch_Axis_X = read(sources->yaw);
  Yaw_Axis_Y = read(sources->throttle);
  Tilt_Axis_X = read(sources->roll);
  Tilt_Axis_Y = read(sources->pitch);
}

CustomMapping Drone_controleNew::customMapping() const {
  return {.axes = {.yaw = inputMapped_Yaw, .throttle = inputMapped_Throttle, .roll = inputMapped_Roll,
                   .pitch = inputMapped_Pitch},
          .inverted = {.yaw = InvertInputYaw, .throttle = InvertInputThrottle, .roll = InvertInputRoll,
                       .pitch = InvertInputPitch}};
}

void Drone_controleNew::gamepadButtons() {
  myTime += scene().clock().deltaTime();
  const engine::InputState* in = input();
  if (!in) return;
  const bool custom = inputMode() == InputMode::CustomMapped;
  // One timer serves both buttons, so any action holds both off for fireDelta.
  auto tryAction = [&](const std::string& button, auto action) {
    if (!in->button(button) || !(myTime > nextFire) || ifViewAnithingUI) return;
    nextFire = myTime + fireDelta;
    action();
    nextFire -= myTime;
    myTime = 0.0f;
  };
  tryAction(custom ? inputMapped_Camera : std::string("CamChange"), [this] { CameraSelect(false); });
  tryAction(custom ? inputMapped_Pause : std::string("Pause"), [this] { ViewPauseMenu(); });
}

void Drone_controleNew::GetInput() {
  mySliderInput = static_cast<float>(storedInt(foundation::kIsGameInputPref));
  ChangeInput();
}

void Drone_controleNew::ChangeInput() {
  static const char* const kCaptions[] = {"Input - Touch Screen", "Input - Gamepad Default", "Input - Custom Mapped",
                                          "Input - Keyboard"};
  const int mode = static_cast<int>(mySliderInput);
  if (mode < 0 || mode > 3 || static_cast<float>(mode) != mySliderInput) return;
  ifGameInput = mode;
  inputText = kCaptions[mode];
  ChangeActiveJoysticks(static_cast<InputMode>(mode) == InputMode::Touch);
}

void Drone_controleNew::GetDirect() {
  mySliderDirect = static_cast<float>(storedInt(foundation::kIsXInputModePref));
  ChangeDirect();
}

void Drone_controleNew::ChangeDirect() { applySwitch(mySliderDirect, false, "Xbox Input", "Direct Input", ifXinput, DirectText); }

void Drone_controleNew::GetLefthend() {
  mySliderLefthand = static_cast<float>(storedInt(foundation::kIsLeftHandedModePref));
  ChangeLefthend();
}

void Drone_controleNew::ChangeLefthend() {
  applySwitch(mySliderLefthand, true, "Mode 2", "Mode 1", LeftHandedMode, lefthandText);
}

void Drone_controleNew::GetMapping() {
  for (const MappedControl& c : kAxisControls) {
    this->*c.mapped = storedString(c.key);
    // Only a stored 1 means inverted; any other number counts as normal.
    this->*c.invert = storedInt(c.invertKey) == 1;
  }
  for (const MappedControl& c : kButtonControls) this->*c.mapped = storedString(c.key);
}

void Drone_controleNew::ViewCalibrate() {
  joysticks.clear();
  if (const engine::InputState* in = input())
    for (const std::string& name : in->controllerNames()) joysticks += name;
  inputAlertInput.clear();
  // Shows the mapping as it stands in memory and does not read the store, so GetMapping has to run
  // first for saved names to appear.
  for (const MappedControl& c : kAxisControls) this->*c.text = this->*c.mapped;
  for (const MappedControl& c : kButtonControls) this->*c.text = this->*c.mapped;
}

void Drone_controleNew::ChangeListenAxis(std::string control) {
  // From the next physics step onPhysicsStep calls ListenInput until something is captured.
  ifListen = true;
  currentAxis = control;
  // Only chooses the wording of the prompt, for example "Pls input Throttle Axis". A name found in
  // neither table is also announced as an axis.
  const bool button = findControl(kButtonControls, control) != nullptr;
  inputAlertInput = "Pls input " + control + (button ? " Button" : " Axis");
}

void Drone_controleNew::SetInvertAxis(std::string control) {
  // Saves the flag as it is now and does not flip it. Button names are not in this table and are
  // ignored.
  if (const MappedControl* c = findControl(kAxisControls, control))
    if (engine::Store* s = store()) s->setInt(c->invertKey, this->*c->invert ? 1 : 0);
}

void Drone_controleNew::ListenInput() {
  const engine::InputState* in = input();
  if (!in) return;
  const foundation::CaptureStep step = foundation::captureStep(*in, "Axises ", "Buttons ");
  // Every input past the threshold is saved in turn, so with two at once the higher-numbered one stays.
  for (const std::string& axis : step.axes) SaveAxis(axis);
  inputTextAxis = step.axesText;
  // An axis saved above has already ended listening, yet buttons from the same step are still
  // passed on. currentAxis is unchanged, so only input of the requested kind is stored.
  for (const std::string& button : step.buttons) SaveButtons(button);
  buttonText = step.buttonsText;
}

void Drone_controleNew::SaveAxis(std::string axisName) {
  // Searches the axis table alone. If a button was asked for, nothing is found and finishListening
  // receives null pointers, which it treats as the wrong kind of input.
  const MappedControl* c = findControl(kAxisControls, currentAxis);
  finishListening(c ? &(this->*c->mapped) : nullptr, c ? &(this->*c->text) : nullptr, c ? c->key : "", axisName);
}

void Drone_controleNew::SaveButtons(std::string buttonName) {
  const MappedControl* c = findControl(kButtonControls, currentAxis);
  finishListening(c ? &(this->*c->mapped) : nullptr, c ? &(this->*c->text) : nullptr, c ? c->key : "", buttonName);
}

void Drone_controleNew::finishListening(std::string* mapped, std::string* text, std::string_view key,
                                        const std::string& name) {
  // mapped and text are null together, so one test covers both. Listening ends in either case, so
  // after a wrong input the control must be chosen again.
  if (mapped) {
    *text = name;
    *mapped = name;
    if (engine::Store* s = store()) s->setString(key, name);
    PlaySound("BtnDeselect");
  } else {
    PlaySound("Slider");  // detected, but not what the screen asked for
  }
  ifListen = false;
  inputAlertInput.clear();
}

void Drone_controleNew::ChangeActiveJoysticks(bool shown) {
  show(JoystickLeft, shown);
  show(JoystickRight, shown);
  show(JoystickLeftBeckgr, shown);
  show(JoystickRightBeckgr, shown);
}

}  // namespace drone
