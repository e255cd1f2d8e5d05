#pragma once

#include <array>

namespace drone {

/// Pitch (playback-rate factor) and volume (0..1) of one looping engine channel.
struct ChannelSetting {
  float pitch = 1.0f;
  float volume = 0.0f;
};

/// The three looping engine channels.
struct EngineMix {
  ChannelSetting low, medium, high;
};

/// The engine channels at throttle `throttle` (0..1), yaw term `yaw`, combined tilt `tilt`
/// (degrees, capped at 60) and motor sound class `motorClass` (100, 200, 300); `base` is the
/// pitch floor (0.8, or a wobble in [0.8, 0.9] when damaged). Volumes are clamped to 0..1 and all
/// zero when `silent` (low throttle with the propellers stopped). A motor class of 0 or less adds
/// no tilt term.
EngineMix engineMix(float throttle, float yaw, float tilt, int motorClass, float base, bool silent);

/// What one camera view sets: its base field of view (degrees), the listener's high-pass filter,
/// and the spatial blend of the engine channels and of the start/stop source.
struct ViewSetup {
  int fieldOfView = 55;
  bool highPass = false;
  float engineBlend = 1.0f;
  float fxBlend = 1.0f;
};

/// The setup of view 0 (first person), 1 (chase), 2 (external) or 3 (fixed); other values give
/// view 3's.
ViewSetup viewSetup(int view);

/// The view after a camera press from `view`: 0 → 1 → 2 → 0 (3 and anything else go to 0).
int nextView(int view);

/// Field of view in flight, degrees: widened by speedMeasure / 20 in views 0 and 1.
float flightFieldOfView(int view, int baseFieldOfView, float speedMeasure);

/// Wind noise plays in views 0 and 1 above a speed measure of 30, at speedMeasure / 65 (clamped).
bool windNoisePlays(int view, float speedMeasure);
float windNoiseVolume(float speedMeasure);

}  // namespace drone
