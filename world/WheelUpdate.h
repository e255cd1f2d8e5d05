#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// A vehicle on a waypoint path whose wheels carry rotate_wheels: its path starts only when the
/// stored "FreeFLy" is 1; "ChangeSpeed" passes the speed to the wheels, shows the effect while
/// it moves and plays the acceleration sound above 6 m/s.
class WheelUpdate : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<WheelUpdate>& c);

  engine::ObjectHandle wheel_FL, wheel_FR, wheel_RL, wheel_RR;  ///< each with a rotate_wheels
  engine::ObjectHandle obj_pill;                                ///< effect shown while moving
  engine::ObjectHandle Audio_Chanel_01, Audio_Chanel_02;        ///< objects of the two sources
  std::string SoundEngine_Def, SoundEngine_Up;                  ///< engine loop, acceleration

  void ChangeSpeed(float v);

protected:
  void onStart() override;
};

/// A wheel turned about its forward axis by `rotateSpeed` degrees per frame.
class rotate_wheels : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<rotate_wheels>& c);

  int rotateSpeed = 0;  ///< degrees per frame

  void UpdateSpeedWheel(float v) { rotateSpeed = static_cast<int>(v * 1.7f); }

protected:
  void onStart() override { rotateSpeed = 0; }
  void onFrame() override;
};

}  // namespace world
