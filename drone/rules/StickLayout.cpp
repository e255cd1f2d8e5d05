#include "drone/rules/StickLayout.h"

namespace drone {

std::optional<AxisSources> axisSources(int mode, bool mode2, bool xinput, const CustomMapping& mapping) {
  switch (mode) {
    case kTouchInput:
      // The cyclic stick's axes point the other way from the attitude targets.
      if (mode2) return AxisSources{{{"0XT"}, {"0YT"}, {"1XT", true}, {"1YT", true}}};
      return AxisSources{{{"1XT"}, {"1YT"}, {"0XT", true}, {"0YT", true}}};
    case kGamepadDefault: {
      const std::string second = xinput ? "X" : "1";
      if (mode2) return AxisSources{{{"0X"}, {"0Y"}, {second + "X"}, {second + "Y"}}};
      return AxisSources{{{second + "X", true}, {second + "Y", true}, {"0X", true}, {"0Y", true}}};
    }
    case kCustomMapped: {
      // Throttle and roll read inverted unless their switch is on; yaw and pitch the other way.
      const auto& m = mapping;
      return AxisSources{{{m.axes[0], m.inverted[0]},
                          {m.axes[1], !m.inverted[1]},
                          {m.axes[2], !m.inverted[2]},
                          {m.axes[3], m.inverted[3]}}};
    }
    case kKeyboardInput:
      if (mode2) return AxisSources{{{"Horizontal_key"}, {"Vertical key"}, {"Horizontal_key2"}, {"Vertical key2"}}};
      return AxisSources{
          {{"Horizontal_key2", true}, {"Vertical key2", true}, {"Horizontal_key", true}, {"Vertical key", true}}};
    default:
      return std::nullopt;
  }
}

}  // namespace drone
