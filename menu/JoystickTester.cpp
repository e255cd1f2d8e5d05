/*
 * Lets the player assign controller inputs by using them. ChangeListenAxis names the function and
 * starts listening; onFrame then takes one capture step per frame, shows its texts and passes
 * captured inputs to SaveAxis or SaveButtons, which go through assign to write the label and stop
 * listening. The assignments are held only in this component's text fields.
 */
#include "menu/JoystickTester.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "foundation/ControllerCapture.h"

namespace menu {

void JoystickTester::describe(engine::ClassBuilder<JoystickTester>& c) {
  using J = JoystickTester;
  // The first pair spells out its type, which fixes the element type for the braced ones after it,
  // so each field in this list must be a string.
  for (auto [name, text] : {std::pair{"joysticks", &J::joysticks}, {"inputAlertInput", &J::inputAlertInput},
                            {"inputTextAxis", &J::inputTextAxis}, {"buttonText", &J::buttonText},
                            {"inputThrottle", &J::inputThrottle}, {"inputYaw", &J::inputYaw},
                            {"inputPitch", &J::inputPitch}, {"inputRoll", &J::inputRoll},
                            {"inputCamera", &J::inputCamera}, {"inputPause", &J::inputPause},
                            {"currentAxis", &J::currentAxis}})
    c.field(name, text);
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

// A label changes only when the kind of input and the awaited function both match, so an axis
// moved while "Pause" is awaited writes no label.
void JoystickTester::assign(bool axis, const std::string& name) {
  struct Target {
    const char* function;
    std::string JoystickTester::*label;
    bool axis;
  };
  static constexpr Target kTargets[] = {
      {"Throttle", &JoystickTester::inputThrottle, true}, {"Yaw", &JoystickTester::inputYaw, true},
      {"Pitch", &JoystickTester::inputPitch, true},       {"Roll", &JoystickTester::inputRoll, true},
      {"Camera", &JoystickTester::inputCamera, false},    {"Pause", &JoystickTester::inputPause, false},
  };
  for (const Target& t : kTargets)
    if (t.axis == axis && currentAxis == t.function) this->*t.label = name;
  // From the next frame on, onFrame captures nothing until ChangeListenAxis is called again.
  ifListen = false;
  inputAlertInput.clear();
}

void JoystickTester::SaveAxis(std::string axis) { assign(true, axis); }

void JoystickTester::SaveButtons(std::string button) { assign(false, button); }

}  // namespace menu
