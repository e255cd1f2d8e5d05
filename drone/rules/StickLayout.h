#pragma once

#include <array>
#include <optional>
#include <string>

namespace drone {

/// Input modes of the drone's controls.
enum InputMode : int { kTouchInput = 0, kGamepadDefault = 1, kCustomMapped = 2, kKeyboardInput = 3 };

/// One control axis read from a named virtual axis, negated or not.
struct AxisRead {
  std::string name;
  bool negate = false;
};

/// Where the four control axes come from, in the order yaw (`Pitch_Axis_X`), throttle
/// (`Yaw_Axis_Y`), roll (`Tilt_Axis_X`), pitch (`Tilt_Axis_Y`).
using AxisSources = std::array<AxisRead, 4>;

/// The player's custom mapping: axis names and the four invert switches, in the same order.
struct CustomMapping {
  std::array<std::string, 4> axes;  ///< yaw, throttle, roll, pitch
  std::array<bool, 4> inverted{};   ///< yaw, throttle, roll, pitch
};

/// The axis sources for an input mode; `mode2` is the stick layout (true = Mode 2) and `xinput`
/// the gamepad layout. Nothing for an unknown mode (the axes then keep their values).
std::optional<AxisSources> axisSources(int mode, bool mode2, bool xinput, const CustomMapping& mapping);

}  // namespace drone
