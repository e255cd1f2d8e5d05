// The tables of the drone's cameras and engine sound, as pure calculations.
#include <gtest/gtest.h>

#include "drone/rules/PresentationRules.h"

namespace {

TEST(EngineMix, VolumesAtZeroHalfAndFullThrottle) {
  const struct {
    float throttle;
    bool silent;
    float low, medium, high;
  } cases[] = {
      {0.0f, true, 0.0f, 0.0f, 0.0f},     // propellers stopped: silent
      {0.0f, false, 1.0f, 0.0f, 0.0f},    // still running down: the low hum alone
      {0.25f, false, 0.8125f, 0.5f, 0.0f},
      {0.5f, false, 0.625f, 1.0f, 0.0f},  // medium at full, high silent
      {0.75f, false, 0.4375f, 0.5f, 0.5f},
      {1.0f, false, 0.25f, 0.0f, 1.0f},   // low at a quarter, high at full
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "throttle " << c.throttle << (c.silent ? " silent" : ""));
    const auto mix = drone::engineMix(c.throttle, 0.0f, 0.0f, 100, 0.8f, c.silent);
    EXPECT_FLOAT_EQ(mix.low.volume, c.low);
    EXPECT_FLOAT_EQ(mix.medium.volume, c.medium);
    EXPECT_FLOAT_EQ(mix.high.volume, c.high);
  }
}

TEST(EngineMix, PitchRisesWithThrottleTiltAndYaw) {
  // t = 0.5, yaw term 0.2, tilt 80° (capped at 60 → 30), motor class 200: common = 0.8 + 0.15 + 0.1.
  const auto mix = drone::engineMix(0.5f, 0.2f, 80.0f, 200, 0.8f, false);
  EXPECT_FLOAT_EQ(mix.low.pitch, 0.5f + 1.05f);
  EXPECT_FLOAT_EQ(mix.medium.pitch, 0.25f + 1.05f);
  EXPECT_FLOAT_EQ(mix.high.pitch, 0.05f + 1.05f);
  // Before the build sets a motor class the tilt term is left out instead of dividing by zero.
  EXPECT_FLOAT_EQ(drone::engineMix(0.5f, 0.0f, 30.0f, 0, 0.8f, false).low.pitch, 1.3f);
}

TEST(CameraViews, CycleAndSetupPerView) {
  EXPECT_EQ(drone::nextView(0), 1);
  EXPECT_EQ(drone::nextView(1), 2);
  EXPECT_EQ(drone::nextView(2), 0);
  EXPECT_EQ(drone::nextView(3), 0);
  EXPECT_EQ(drone::nextView(-4), 0);  // a damaged stored value
  const struct {
    int view, fov;
    bool highPass;
    float engine, fx;
  } cases[] = {{0, 70, true, 0, 0}, {1, 65, false, 1, 0}, {2, 30, false, 1, 1}, {3, 55, false, 1, 1}};
  for (const auto& c : cases) {
    const drone::ViewSetup s = drone::viewSetup(c.view);
    EXPECT_EQ(s.fieldOfView, c.fov) << "view " << c.view;
    EXPECT_EQ(s.highPass, c.highPass) << "view " << c.view;
    EXPECT_EQ(s.engineBlend, c.engine) << "view " << c.view;
    EXPECT_EQ(s.fxBlend, c.fx) << "view " << c.view;
  }
}

TEST(CameraViews, FieldOfViewWidensWithSpeedOnlyInTheNearViews) {
  EXPECT_FLOAT_EQ(drone::flightFieldOfView(0, 70, 80.0f), 74.0f);  // |v| = 20 m/s
  EXPECT_FLOAT_EQ(drone::flightFieldOfView(1, 65, 20.0f), 66.0f);  // |v| = 10 m/s
  EXPECT_FLOAT_EQ(drone::flightFieldOfView(2, 30, 80.0f), 30.0f);
  EXPECT_FLOAT_EQ(drone::flightFieldOfView(3, 55, 80.0f), 55.0f);
}

TEST(WindNoise, PlaysAboveThirtyInTheNearViews) {
  EXPECT_FALSE(drone::windNoisePlays(0, 30.0f));
  EXPECT_TRUE(drone::windNoisePlays(0, 30.5f));
  EXPECT_TRUE(drone::windNoisePlays(1, 50.0f));
  EXPECT_FALSE(drone::windNoisePlays(2, 50.0f));
  EXPECT_FALSE(drone::windNoisePlays(3, 50.0f));
  EXPECT_FLOAT_EQ(drone::windNoiseVolume(32.5f), 0.5f);
  EXPECT_FLOAT_EQ(drone::windNoiseVolume(200.0f), 1.0f);
}

}  // namespace
