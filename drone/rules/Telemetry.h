#pragma once

#include <string>

namespace drone {

/// One telemetry text of the HUD: the value rounded to a whole number with its unit, and whether
/// it is good (shown green) or not (red).
struct TelemetryReadout {
  std::string text;
  bool good;
};

/// Wind: |wind| × 2 × shelter (1 in the wind, 0 behind a wall), in " m/s"; good up to 5.
TelemetryReadout windReadout(float wind, float shelter);
/// Battery charge in " %"; good from 50.
TelemetryReadout batteryReadout(float charge);
/// Distance to the start point in " m"; good up to 50.
TelemetryReadout distanceReadout(float metres);

}  // namespace drone
