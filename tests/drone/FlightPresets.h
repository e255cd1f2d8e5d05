#pragma once

#include "engine/store/Store.h"
#include "foundation/StoreKeys.h"

namespace drone_test {

/// The store keys of the first-run build (frame 2, motor 1, battery 1, camera 1), track 1 and
/// options that let the sticks steer (Mode 2, keyboard input, 31°/36° limits, yaw 30). Shared by
/// the drone tests and the benchmarks that fly the drone.
inline void presetFlightKeys(engine::Store& store) {
  namespace k = foundation;
  store.setInt(k::kCurrentFrameProgressPref, 2);
  store.setInt(k::kCurrentMotorProgressPref, 1);
  store.setInt(k::kCurrentBattaryProgressPref, 1);
  store.setInt(k::kCurrentFpvProgressPref, 1);
  store.setInt(k::kCurrentSelectLevel, 1);
  store.setInt(k::kIsGameInputPref, 3);
  store.setInt(k::kIsLeftHandedModePref, 1);
  store.setInt(k::kMaxAnglePref, 31);
  store.setInt(k::kMaxAnglePrefRoll, 36);
  store.setFloat(k::kMaxSpeedYavPref, 30.0f);
}

}  // namespace drone_test
