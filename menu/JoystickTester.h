#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// The stand-alone controller test panel: lists the connected controllers, and while capturing
/// shows axes 1..28 and buttons 1..3 and names the first input past ±0.9 for the function being
/// captured (in green). It stores nothing.
class JoystickTester : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<JoystickTester>& c);

  std::string joysticks, inputAlertInput, inputTextAxis, buttonText;
  std::string inputThrottle, inputYaw, inputPitch, inputRoll, inputCamera, inputPause;
  /// Colours of the assignment labels: green once named here.
  glm::vec4 inputThrottleColor{1.0f}, inputYawColor{1.0f}, inputPitchColor{1.0f}, inputRollColor{1.0f},
      inputCameraColor{1.0f}, inputPauseColor{1.0f};
  bool ifListen = false;
  std::string currentAxis;

  void ChangeListenAxis(std::string function);
  void SaveAxis(std::string axis);
  void SaveButtons(std::string button);

protected:
  void onStart() override;
  void onFrame() override;

private:
  void assign(bool axis, const std::string& name);
};

}  // namespace menu
