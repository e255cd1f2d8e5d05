#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Random.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// A short shake of the main camera: `Shake` records the camera's local pose, then every frame the
/// camera is put at that pose plus a random offset of up to `intensity` metres (and rotation
/// components jittered by up to 0.2 × intensity) while the intensity falls by `decay` per frame.
/// The frame after it has died out the camera is put back on the recorded pose.
class Shake_camera : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Shake_camera>& c);

  bool ifAutoStart = false;  ///< shake once when the scene starts
  float intensity = 0.0f;    ///< current offset radius, metres
  float decay = 0.0f;        ///< fall of the intensity per frame, metres

  /// Starts a shake of the current main camera (intensity 0.03, decay 0.01).
  void Shake();

protected:
  void onAwake() override;
  void onStart() override;
  void onFrame() override;

private:
  engine::ObjectHandle m_camera;
  glm::vec3 m_originalPosition{0.0f};
  glm::quat m_originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Random m_random;
  bool m_shaken = false;  // the camera is off its rest pose
};

}  // namespace drone
