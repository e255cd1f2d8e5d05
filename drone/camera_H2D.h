#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// The two-axis camera gimbal: every frame, while alive, the tilt part `objAxis_Z` takes the local
/// Euler X angle of `objParent_Axis` and the roll part `objAxis_X` its local Euler Z angle plus
/// `pAngelExis` × 4 (degrees; other angles of each part are kept).
class camera_H2D : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<camera_H2D>& c);

  engine::ObjectHandle objAxis_Z;       ///< turned about its local X
  engine::ObjectHandle objAxis_X;       ///< turned about its local Z
  engine::ObjectHandle objParent_Axis;  ///< the attitude followed
  float pAngelExis = 0.0f;              ///< roll offset, a quarter of the degrees added
  bool ifAlive = true;                  ///< the gimbal follows; false after a crash or arm break

  /// Stops the gimbal (only while its object is active).
  void Off_Cam_h2d();
  /// Lets the gimbal follow again (only while its object is active).
  void Restart_Cam_h2d();

protected:
  void onFrame() override;
};

}  // namespace drone
