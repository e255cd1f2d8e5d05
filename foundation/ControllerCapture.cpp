/*
 * Turns the current state of the numbered axes and buttons into two blocks of readout text and two
 * lists of active input names, keeping nothing between calls.
 */
#include "foundation/ControllerCapture.h"

#include <cstdio>

namespace foundation {

CaptureStep captureStep(const engine::InputState& input, std::string_view axisHeader, std::string_view buttonHeader,
                        int axisCount, int buttonCount) {
  constexpr float kThreshold = 0.9f;
  CaptureStep step;
  step.axesText = std::string(axisHeader) + "\n";
  // Numbering starts at 1, and a count of 0 leaves just the header line.
  for (int n = 1; n <= axisCount; ++n) {
    const std::string name = "Axis " + std::to_string(n);
    const float value = input.axis(name);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(value));
    step.axesText += name + ":" + shown + "\n";
    // The comparison uses the raw value, not the rounded text: 0.901 is listed though it reads
    // "0.90", and exactly 0.9 is not.
    if (value > kThreshold || value < -kThreshold) step.axes.push_back(name);
  }
  step.buttonsText = std::string(buttonHeader) + "\n";
  for (int n = 1; n <= buttonCount; ++n) {
    const std::string name = "Button " + std::to_string(n);
    const bool held = input.button(name);
    step.buttonsText += "Btn " + std::to_string(n) + ":" + (held ? "True" : "False") + "\n";
    if (held) step.buttons.push_back(name);
  }
  return step;
}

}  // namespace foundation
