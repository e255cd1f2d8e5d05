#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// Lift-off calibration: while on, every physics step raises all four motors of "QuadCopter" by
/// 0.1 %; at the first step in which the craft's body climbs faster than 0.01 m/s it writes
/// motor 1's throttle (the lift-off throttle) to the sandbox log, turns itself off and cuts the
/// motors.
class Calibrate : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Calibrate>& c);

  /// m/s of climb that counts as lifting off.
  static constexpr float kLiftOffSpeed = 0.01f;

  /// The calibration is running.
  bool calibrating = false;
  /// The craft, found by name when the scene starts.
  engine::ObjectHandle quadCopter;

  /// Toggles the calibration.
  void CalibLiftOff() { calibrating = !calibrating; }
  /// All four motors to 0.
  void CutEngines();

protected:
  void onStart() override;
  void onPhysicsStep() override;
};

}  // namespace sandbox
