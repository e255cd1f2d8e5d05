#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Log;

/// Where a virtual axis entry takes its value from.
enum class AxisSource {
  Buttons,          ///< keys, mouse buttons or controller buttons, eased over frames
  ControllerAxis,   ///< one raw controller axis, read directly
  Mouse,            ///< mouse movement or the scroll wheel
};

/// Which mouse quantity a Mouse entry reads.
enum class MouseAxis { X, Y, Wheel };

/// One entry of the input configuration. Several entries may share a name; the virtual axis
/// then reads the entry with the largest magnitude.
struct AxisBinding {
  std::string name;
  AxisSource source = AxisSource::Buttons;
  /// Buttons entries: the sources that push towards -1 and towards +1 (key names, "mouse N",
  /// "joystick button N"). Holding a positive source also holds the virtual button `name`.
  std::vector<std::string> negative;
  std::vector<std::string> positive;
  /// Buttons entries: units per second the value falls back to 0 with nothing held.
  float gravity = 1000.0f;
  /// Buttons entries: units per second towards the held direction. ControllerAxis and Mouse
  /// entries: the factor applied to the reading.
  float sensitivity = 1000.0f;
  /// Readings whose magnitude is below this read 0 (controller axes rescale the rest to [0, 1]).
  float deadZone = 0.001f;
  /// Buttons entries: pressing the opposite direction first jumps to 0.
  bool snap = false;
  /// Negates the value.
  bool invert = false;
  /// ControllerAxis entries: the controller axis number, 1..28.
  int axis = 1;
  /// Mouse entries: the quantity read.
  MouseAxis mouseAxis = MouseAxis::X;
};

/// The named virtual axes and buttons of the game, as read from an input-configuration file
/// (format in docs/input.md).
struct InputConfiguration {
  std::vector<AxisBinding> axes;

  /// Reads a configuration document. On a fault, logs one line naming `fileName` and the JSON
  /// pointer of the faulty value and returns nothing.
  static std::optional<InputConfiguration> parse(const nlohmann::json& document, std::string_view fileName, Log& log);
};

}  // namespace engine
