#include "drone/rules/Telemetry.h"

#include <cmath>
#include <cstdio>

namespace drone {

namespace {

std::string rounded(float value, const char* unit) {
  char text[48];
  std::snprintf(text, sizeof text, "%.0f%s", static_cast<double>(value), unit);
  return text;
}

}  // namespace

TelemetryReadout windReadout(float wind, float shelter) {
  const float value = std::fabs(wind * 2.0f) * shelter;
  return {rounded(value, " m/s"), value <= 5.0f};
}

TelemetryReadout batteryReadout(float charge) { return {rounded(charge, " %"), charge >= 50.0f}; }

TelemetryReadout distanceReadout(float metres) { return {rounded(metres, " m"), metres <= 50.0f}; }

}  // namespace drone
