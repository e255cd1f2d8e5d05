#pragma once

#include <optional>
#include <string>

namespace drone {

/// Input modes of the drone's controls.
enum class InputMode : int { Touch = 0, GamepadDefault = 1, CustomMapped = 2, Keyboard = 3 };

/// One control axis read from a named virtual axis, negated or not.
struct AxisRead {
  std::string name;
  bool negate = false;
};

/// One thing for each of the four control axes: yaw (`Pitch_Axis_X`), throttle (`Yaw_Axis_Y`),
/// roll (`Tilt_Axis_X`) and pitch (`Tilt_Axis_Y`).
template <class T>
struct Sticks {
  T yaw{}, throttle{}, roll{}, pitch{};
};

/// Where the four control axes come from.
using AxisSources = Sticks<AxisRead>;

/// The player's custom mapping: the axis names and the invert switches.
struct CustomMapping {
  Sticks<std::string> axes;
  Sticks<bool> inverted;
};

/// The axis sources for an input mode; `mode2` is the stick layout (true = Mode 2) and `xinput`
/// the gamepad layout. Nothing for an unknown mode (the axes then keep their values).
std::optional<AxisSources> axisSources(InputMode mode, bool mode2, bool xinput, const CustomMapping& mapping);

}  // namespace drone
