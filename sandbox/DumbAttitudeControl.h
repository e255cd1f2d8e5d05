#pragma once

#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "sandbox/Motors.h"

namespace engine {
class Scene;
}

namespace sandbox {

/// Counters the measured turn rate `angularVelocity` (rad/s, world axes) with one throttle nudge
/// per axis: pitch on z, roll on x, yaw on y. Writes "stabilising" (and "stabilising pitch") to
/// the sandbox log.
void stabiliseCrudely(engine::Scene& scene, const Motors& motors, const glm::vec3& angularVelocity);

/// The crude alternative to AttitudeControl: every physics step while enabled it nudges the
/// motors against the craft's turn rate, as measured at the last frame.
class DumbAttitudeControl : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<DumbAttitudeControl>& c);

  engine::ObjectHandle engine1, engine2, engine3, engine4;
  engine::ObjectHandle sensorModule;
  /// Turn rate of the sensor module's body at the last frame, rad/s.
  glm::vec3 angularVelocity{0.0f};

protected:
  void onFrame() override;
  void onPhysicsStep() override;
};

}  // namespace sandbox
