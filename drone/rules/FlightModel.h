#pragma once

#include <glm/vec3.hpp>

namespace drone {

/// Gravity used by the thrust law, m/s²: full thrust below half throttle is twice this times mass.
inline constexpr float kThrustGravity = 9.8f;
/// World vertical speed (m/s) at or above which thrust above half throttle is cut for a step.
inline constexpr float kClimbCutSpeed = 15.0f;
/// Height (m) below which the height sensor's ground cushion pushes up.
inline constexpr float kCushionHeight = 1.5f;
/// Distance (m) from the start point at which the radio link is lost.
inline constexpr float kControlRange = 300.0f;
/// Attitude-hold divisors: gentle with the sticks at rest, strong while the pilot steers.
inline constexpr float kHandsOffDivisor = 150.0f;
inline constexpr float kSteeringDivisor = 30.0f;

/// Throttle fraction in [0, 1] for a throttle axis in [-1, 1].
float throttleFraction(float throttleAxis);
/// Control authority: twice the throttle fraction below half throttle, else 1.
float controlAuthority(float throttle);

/// What the thrust law needs from one physics step.
struct ThrustInput {
  float throttle = 0.0f;          ///< throttle fraction, 0..1
  float motorFactor = 1.0f;       ///< power factor above half throttle (1.0, 1.2, 1.3)
  float mass = 1.0f;              ///< body mass, kg
  float verticalVelocity = 0.0f;  ///< world Y velocity, m/s
  bool damaged = false;           ///< erratic thrust of a drone without coins
  float damageFactor = 1.0f;      ///< this step's draw from [0.7, 1.1], used only when damaged
};
/// Thrust along the body's +Y in newtons: exactly 9.8 × mass at half throttle.
float thrustForce(const ThrustInput& in);

/// A Euler angle in [0, 360) as a signed angle in (-180, 180], degrees.
float signedAngle(float degrees);
/// Body torque of the attitude hold about one axis: (target − angle) / divisor × authority.
float attitudeTorque(float targetDegrees, float signedDegrees, float divisor, float authority);
/// Upward ground-cushion force for a ground `distance` metres below (0 at 1.5 m or more).
float cushionForce(float distance, float throttle);
/// Share of the wind a frame feels: a third with six rotors, half with four, two thirds with
/// three, none without a frame (frame values 3, 2, 1, other).
float windShare(int frame);
/// The speed measure: |v|² / 5 (m²/s² over 5, not a speed).
float speedMeasure(const glm::vec3& velocity);
/// A raw Euler angle within the near-vertical band that arms the stunt latch: (80, 90) or (270, 280).
bool inStuntBand(float degrees);
/// A raw Euler angle within the band that makes a touch a side landing: (80, 90) or (280, 290).
bool inSideLandingBand(float degrees);

}  // namespace drone
