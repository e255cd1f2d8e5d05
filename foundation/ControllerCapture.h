#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"

namespace foundation {

/// One frame of listening for a controller input to map: the live readings as text and the
/// inputs past the threshold, in the order they are handled (so the last one wins).
struct CaptureStep {
  /// `axisHeader`, a line break, then "Axis N:" + value with two decimals + line break per axis.
  std::string axesText;
  /// `buttonHeader`, a line break, then "Btn N:" + "True"/"False" + line break per button.
  std::string buttonsText;
  /// "Axis N" of every axis beyond ±0.9.
  std::vector<std::string> axes;
  /// "Button N" of every button held.
  std::vector<std::string> buttons;
};

/// Reads "Axis 1".."Axis `axisCount`" and "Button 1".."Button `buttonCount`" from `input`.
CaptureStep captureStep(const engine::InputState& input, std::string_view axisHeader, std::string_view buttonHeader,
                        int axisCount = 20, int buttonCount = 12);

}  // namespace foundation
