#include "drone/rules/StickLayout.h"

namespace drone {

std::optional<AxisSources> axisSources(InputMode mode, bool mode2, bool xinput, const CustomMapping& mapping) {
  switch (mode) {
    case InputMode::Touch:
      // The cyclic stick's axes point the other way from the attitude targets.
      if (mode2) return AxisSources{.yaw = {"0XT"}, .throttle = {"0YT"}, .roll = {"1XT", true}, .pitch = {"1YT", true}};
      return AxisSources{.yaw = {"1XT"}, .throttle = {"1YT"}, .roll = {"0XT", true}, .pitch = {"0YT", true}};
    case InputMode::GamepadDefault: {
      const std::string second = xinput ? "X" : "1";
      if (mode2) return AxisSources{.yaw = {"0X"}, .throttle = {"0Y"}, .roll = {second + "X"}, .pitch = {second + "Y"}};
      return AxisSources{
          .yaw = {second + "X", true}, .throttle = {second + "Y", true}, .roll = {"0X", true}, .pitch = {"0Y", true}};
    }
    case InputMode::CustomMapped: {
      // Throttle and roll read inverted unless their switch is on; yaw and pitch the other way.
      const auto& [axes, inverted] = mapping;
      return AxisSources{.yaw = {axes.yaw, inverted.yaw},
                         .throttle = {axes.throttle, !inverted.throttle},
                         .roll = {axes.roll, !inverted.roll},
                         .pitch = {axes.pitch, inverted.pitch}};
    }
    case InputMode::Keyboard:
      if (mode2)
        return AxisSources{.yaw = {"Horizontal_key"}, .throttle = {"Vertical key"}, .roll = {"Horizontal_key2"},
                           .pitch = {"Vertical key2"}};
      return AxisSources{.yaw = {"Horizontal_key2", true}, .throttle = {"Vertical key2", true},
                         .roll = {"Horizontal_key", true}, .pitch = {"Vertical key", true}};
    default:
      return std::nullopt;
  }
}

}  // namespace drone
