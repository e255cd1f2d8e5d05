#include "menu/JoystickTester.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "foundation/ControllerCapture.h"

namespace menu {

void JoystickTester::describe(engine::ClassBuilder<JoystickTester>& c) {
  using J = JoystickTester;
  for (auto [name, text] : {std::pair{"joysticks", &J::joysticks}, {"inputAlertInput", &J::inputAlertInput},
                            {"inputTextAxis", &J::inputTextAxis}, {"buttonText", &J::buttonText},
                            {"inputThrottle", &J::inputThrottle}, {"inputYaw", &J::inputYaw},
                            {"inputPitch", &J::inputPitch}, {"inputRoll", &J::inputRoll},
                            {"inputCamera", &J::inputCamera}, {"inputPause", &J::inputPause},
                            {"currentAxis", &J::currentAxis}})
    c.field(name, text);
  for (auto [name, color] : {std::pair{"inputThrottleColor", &J::inputThrottleColor}, {"inputYawColor", &J::inputYawColor},
                             {"inputPitchColor", &J::inputPitchColor}, {"inputRollColor", &J::inputRollColor},
                             {"inputCameraColor", &J::inputCameraColor}, {"inputPauseColor", &J::inputPauseColor}})
    c.field(name, color);
  c.field("ifListen", &J::ifListen);
  c.op("ChangeListenAxis", &J::ChangeListenAxis).op("SaveAxis", &J::SaveAxis).op("SaveButtons", &J::SaveButtons);
}

void JoystickTester::onStart() {
  joysticks = "Joysticks\n";
  if (const auto* input = scene().service<engine::InputState>()) {
    int number = 0;
    for (const std::string& name : input->controllerNames()) joysticks += std::to_string(number++) + ":" + name + "\n";
  }
  inputAlertInput.clear();
}

void JoystickTester::ChangeListenAxis(std::string function) {
  ifListen = true;
  currentAxis = function;
  // Only these two functions are buttons; any other name is asked for as an axis.
  const bool button = function == "Camera" || function == "Pause";
  inputAlertInput = "Pls input " + function + (button ? " Button" : " Axis");
}

void JoystickTester::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!ifListen || !input) return;
  const foundation::CaptureStep step = foundation::captureStep(*input, "Axises ", "Buttons ", 28, 3);
  inputTextAxis = step.axesText;
  buttonText = step.buttonsText;
  // This panel names inputs without the space ("Axis3", "Button2").
  for (const std::string& axis : step.axes) SaveAxis("Axis" + axis.substr(5));
  // substr(7) drops "Button " with its space, so "Button 2" becomes "Button2"; axis names lose the
  // five characters of "Axis " the same way.
  for (const std::string& button : step.buttons) SaveButtons("Button" + button.substr(7));
}

void JoystickTester::assign(bool axis, const std::string& name) {
  struct Target {
    const char* function;
    std::string JoystickTester::*label;
    glm::vec4 JoystickTester::*color;
    bool axis;
  };
  using J = JoystickTester;
  static constexpr Target kTargets[] = {
      {"Throttle", &J::inputThrottle, &J::inputThrottleColor, true}, {"Yaw", &J::inputYaw, &J::inputYawColor, true},
      {"Pitch", &J::inputPitch, &J::inputPitchColor, true},          {"Roll", &J::inputRoll, &J::inputRollColor, true},
      {"Camera", &J::inputCamera, &J::inputCameraColor, false},      {"Pause", &J::inputPause, &J::inputPauseColor, false},
  };
  constexpr glm::vec4 kGreen{0.3f, 0.95f, 0.4f, 1.0f};
  for (const Target& t : kTargets)
    if (t.axis == axis && currentAxis == t.function) {
      this->*t.label = name;
      this->*t.color = kGreen;
    }
  ifListen = false;
  inputAlertInput.clear();
}

void JoystickTester::SaveAxis(std::string axis) { assign(true, axis); }

void JoystickTester::SaveButtons(std::string button) { assign(false, button); }

}  // namespace menu
