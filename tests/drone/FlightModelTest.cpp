#include <gtest/gtest.h>

#include "drone/rules/FlightModel.h"

namespace {

using drone::ThrustInput;

struct ThrustCase {
  const char* what;
  // Filled by position in the table, so reordering the fields of ThrustInput would shift the
  // numbers to other meanings.
  ThrustInput in;
  float expected;
};

TEST(FlightModel, ThrustLaw) {
  // The second number counts at full throttle but not at half: 1.3 leaves the first row at 9.8 ×
  // 1.2, yet multiplies 19.6 × 2.05 in the fourth.
  const ThrustCase cases[] = {
      {"half throttle hovers", {0.5f, 1.3f, 1.2f, 0.0f, false, 1.0f}, 9.8f * 1.2f},
      {"full throttle, motor 1", {1.0f, 1.0f, 1.2f, 0.0f, false, 1.0f}, 19.6f * 1.2f},
      {"full throttle, motor 2", {1.0f, 1.2f, 1.2f, 0.0f, false, 1.0f}, 19.6f * 1.2f * 1.2f},
      {"full throttle, motor 3", {1.0f, 1.3f, 2.05f, 0.0f, false, 1.0f}, 19.6f * 2.05f * 1.3f},
      {"climbing at 15 m/s above half throttle is cut", {0.75f, 1.0f, 1.0f, 15.0f, false, 1.0f}, 0.0f},
      {"just below the climb limit", {0.75f, 1.0f, 1.0f, 14.99f, false, 1.0f}, 0.75f * 19.6f},
      {"half throttle is never cut", {0.5f, 1.0f, 1.0f, 40.0f, false, 1.0f}, 9.8f},
      {"damaged: erratic, no motor factor, no cut", {1.0f, 1.3f, 1.0f, 40.0f, true, 0.7f}, 19.6f * 0.7f},
      {"zero throttle", {0.0f, 1.3f, 1.0f, 0.0f, false, 1.0f}, 0.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(drone::thrustForce(c.in), c.expected, 1e-4f) << c.what;
}

TEST(FlightModel, AuthorityAndAttitudeTorque) {
  EXPECT_FLOAT_EQ(drone::throttleFraction(0.0f), 0.5f);
  EXPECT_FLOAT_EQ(drone::controlAuthority(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(drone::controlAuthority(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(drone::controlAuthority(0.5f), 1.0f);
  // Tilted 15° in roll, stick centred, hands off, half throttle: 0.1 back towards level.
  EXPECT_NEAR(drone::attitudeTorque(0.0f, 15.0f, drone::kHandsOffDivisor, 1.0f), -0.1f, 1e-6f);
  EXPECT_NEAR(drone::attitudeTorque(0.0f, 15.0f, drone::kSteeringDivisor, 1.0f), -0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(drone::attitudeTorque(20.0f, 15.0f, drone::kSteeringDivisor, 0.0f), 0.0f);
}

TEST(FlightModel, AnglesAndBands) {
  // Raw angles above 180 lose 360, so 275 becomes -85. The side band is not mirrored: 85 lies in
  // it, -85 does not, -75 does.
  const struct {
    float raw, signedAngle;
    bool stunt, side;
  } cases[] = {
      {0.0f, 0.0f, false, false},     {85.0f, 85.0f, true, true},     {90.0f, 90.0f, false, false},
      {180.0f, 180.0f, false, false}, {275.0f, -85.0f, true, false},  {285.0f, -75.0f, false, true},
      {359.0f, -1.0f, false, false},  {280.0f, -80.0f, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(drone::signedAngle(c.raw), c.signedAngle) << c.raw;
    EXPECT_EQ(drone::inStuntBand(c.raw), c.stunt) << c.raw;
    EXPECT_EQ(drone::inSideLandingBand(c.raw), c.side) << c.raw;
  }
}

TEST(FlightModel, CushionWindAndSpeedMeasure) {
  EXPECT_NEAR(drone::cushionForce(0.5f, 0.5f), 0.75f, 1e-6f);
  EXPECT_FLOAT_EQ(drone::cushionForce(1.5f, 0.5f), 0.0f);
  // A ray starting on the ground must not push with an infinite force.
  EXPECT_FLOAT_EQ(drone::cushionForce(0.0f, 0.5f), 0.0f);

  EXPECT_FLOAT_EQ(drone::windShare(3), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(drone::windShare(2), 0.5f);
  EXPECT_FLOAT_EQ(drone::windShare(1), 2.0f / 3.0f);
  // Zero is a case of its own: the share grows as the count falls from 3 to 1, then drops to
  // nothing.
  EXPECT_FLOAT_EQ(drone::windShare(0), 0.0f);

  // Squared speed over five: 10² / 5 = 20, and 15.81² / 5 is about 49.99, hence the tolerance
  // below.
  EXPECT_FLOAT_EQ(drone::speedMeasure({0.0f, 0.0f, 10.0f}), 20.0f);
  EXPECT_NEAR(drone::speedMeasure({15.81f, 0.0f, 0.0f}), 50.0f, 0.01f);
}

}  // namespace
