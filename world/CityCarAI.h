#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// A car that rides the waypoint-path mover on its object: it starts the mover at scene start,
/// slows to a stop while its probe line is blocked and speeds up in steps of 1 s when it clears,
/// and turns its wheels with the speed it sets. Speeds in m/s, wheel turns in degrees per frame.
class CityCarAI : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CityCarAI>& c);

  engine::ObjectHandle wheel_FL, wheel_FR, wheel_RL, wheel_RR;  ///< a set turns only when all four exist
  engine::ObjectHandle wheel_FL_Back, wheel_FR_Back, wheel_RL_Back, wheel_RR_Back;
  engine::ObjectHandle obj_pill;         ///< effect shown from the start
  engine::ObjectHandle Audio_Chanel_01;  ///< object of the engine's audio source
  std::string SoundEngine_Def;           ///< engine loop clip
  float rotateSpeed = 0.0f;              ///< wheel turn per frame, degrees
  engine::ObjectHandle objRayStart, objRayFinish;  ///< ends of the obstacle probe line
  float probeHalfWidth = 0.0f;  ///< metres; the probe also runs from both front corners (set by the model)
  bool pSwithIn = false;                 ///< slowing started
  bool pSwithOut = false;                ///< speeding up started
  float pMaxSpeed = 8.0f;                ///< cruising speed, m/s

  /// Heard by the path mover too: the wheels turn at 3 degrees per frame per m/s.
  void ChangeSpeed(float v) { rotateSpeed = v * 3.0f; }

protected:
  void onStart() override;
  void onFrame() override;

private:
  engine::Sequence slowDown();
  engine::Sequence speedUp();
  void setSpeed(float v);
};

}  // namespace world
