#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// A test rig: a fixed 9.81 N lift along the body's Y, and the body's rotation set straight from
/// the gamepad sticks ("1X", "0X", "1Y") every physics step.
class test_controll : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<test_controll>& c) { describeSettings(c); }

  float angel_rotate = 0.0f;  ///< degrees of roll and pitch at full stick
  float speed_yaw = 0.0f;     ///< degrees of yaw at full stick
  float speed_rotate = 0.0f;  ///< kept for the scene; unused by the rig
  float power_up = 0.0f;      ///< climb force factor (test_controll_Math)

protected:
  template <class T>
  static void describeSettings(engine::ClassBuilder<T>& c) {
    c.field("angel_rotate", static_cast<float T::*>(&test_controll::angel_rotate));
    c.field("speed_yaw", static_cast<float T::*>(&test_controll::speed_yaw));
    c.field("speed_rotate", static_cast<float T::*>(&test_controll::speed_rotate));
    c.field("power_up", static_cast<float T::*>(&test_controll::power_up));
  }
  void onPhysicsStep() override;
};

}  // namespace drone
