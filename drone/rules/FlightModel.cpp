#include "drone/rules/FlightModel.h"

#include <glm/geometric.hpp>

namespace drone {

float throttleFraction(float throttleAxis) { return (throttleAxis + 1.0f) * 0.5f; }

float controlAuthority(float throttle) { return throttle < 0.5f ? 2.0f * throttle : 1.0f; }

float thrustForce(const ThrustInput& in) {
  const float full = in.throttle * 2.0f * kThrustGravity * in.mass;
  if (in.damaged) return full * in.damageFactor;
  if (in.throttle <= 0.5f) return full;
  // The motors give up above the climb limit rather than let the drone climb out of sight.
  if (in.verticalVelocity >= kClimbCutSpeed) return 0.0f;
  return full * in.motorFactor;
}

float signedAngle(float degrees) { return degrees <= 180.0f ? degrees : degrees - 360.0f; }

float attitudeTorque(float targetDegrees, float signedDegrees, float divisor, float authority) {
  return (targetDegrees - signedDegrees) / divisor * authority;
}

float cushionForce(float distance, float throttle) {
  if (distance >= kCushionHeight || distance <= 0.0f) return 0.0f;
  return 0.25f / distance * throttle * 3.0f;
}

float windShare(int frame) {
  switch (frame) {
    case 3: return 1.0f / 3.0f;
    case 2: return 0.5f;
    case 1: return 1.0f / 1.5f;
    default: return 0.0f;
  }
}

float speedMeasure(const glm::vec3& velocity) { return glm::dot(velocity, velocity) / 5.0f; }

namespace {
bool strictlyBetween(float v, float lo, float hi) { return v > lo && v < hi; }
}  // namespace

bool inStuntBand(float d) { return strictlyBetween(d, 270.0f, 280.0f) || strictlyBetween(d, 80.0f, 90.0f); }

bool inSideLandingBand(float d) { return strictlyBetween(d, 280.0f, 290.0f) || strictlyBetween(d, 80.0f, 90.0f); }

}  // namespace drone
