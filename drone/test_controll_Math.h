#pragma once

#include "drone/test_controll.h"

namespace drone {

/// The test rig that also walks the local Euler X angle one degree per step towards
/// −90 × "1X" (against the scene value pTempNaklonX, logged) and climbs with "0Y".
class test_controll_Math : public test_controll {
public:
  static void describe(engine::ClassBuilder<test_controll_Math>& c);

  float pTempNaklonX = 0.0f;  ///< the signed roll to compare against, degrees

protected:
  void onPhysicsStep() override;
};

}  // namespace drone
