#pragma once

#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// The sandbox camera. Orbit mode: while "Fire3" is held the mouse sets the orbit direction
/// ("Mouse X") and climb ("Mouse Y"), which stay after release; the wheel sets the distance; the
/// camera circles its target at hSpeedMod degrees a second and eases towards camDist metres from
/// it. Fixed mode: 20 m to the target's left, looking at it. Holding "FixCam" flips the mode
/// every frame.
class CamControl : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CamControl>& c);

  /// Fixed mode's distance from the target, metres.
  static constexpr float kFixedDistance = 20.0f;

  engine::ObjectHandle target;
  /// Metres.
  float camDist = 20.0f;
  /// Degrees per second of orbit; metres per second of climb per unit of vAxis.
  float hSpeedMod = 40.0f, vSpeedMod = 20.0f;
  float hAxis = 0.0f, vAxis = 0.0f;
  /// Orbit centre and the place the camera eases towards, world metres.
  glm::vec3 point{0.0f}, camPoint{0.0f};
  bool fixCamToggle = false;

protected:
  void onStart() override;
  void onFrame() override;

private:
  void orbit(const glm::vec3& targetPosition, float frameSeconds);
};

}  // namespace sandbox
