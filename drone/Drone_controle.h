#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/input/KeyWatch.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// A simple keyboard-flown drone: a fixed 9.8 N lift, self-levelling by fixed torques, and
/// w/s (up, down), a/d (yaw) and the arrow keys (tilt and push; up pushes along the nose, +X, and
/// right along -Z). No battery, no input modes.
class Drone_controle : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Drone_controle>& c);

  float pPowerPoderSpeed = 0.25f;  ///< lift added while tilting, newtons
  float pRotateLopast = 20.0f;     ///< propeller spin, degrees per step
  float pPowerAngel = 0.05f;       ///< tilt torque
  float pPowerSpeed = 1.0f;        ///< climb and push force, newtons
  float pPowerStabil = 0.05f;      ///< self-levelling torque
  float pPowerRotate = 0.25f;      ///< yaw torque
  engine::ObjectHandle pCamFrnt;   ///< front camera, on while the drone touches something
  engine::ObjectHandle prop_FL, prop_FR, prop_RL, prop_RR;

protected:
  void onStart() override;
  void onPhysicsStep() override;
  void onCollisionStay(const engine::Collision& collision) override;

private:
  void setSoundPitch(float pitch);

  /// w, s, d, a and the arrows, in the order of the step's table; their releases are kept until a
  /// physics step sees them.
  std::array<engine::KeyWatch, 8> m_keys{engine::KeyWatch("w"),     engine::KeyWatch("s"),    engine::KeyWatch("d"),
                                         engine::KeyWatch("a"),     engine::KeyWatch("right"), engine::KeyWatch("left"),
                                         engine::KeyWatch("up"),    engine::KeyWatch("down")};
};

}  // namespace drone
