#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"

namespace engine {

template <class T>
class ClassBuilder;

// The ways a camera rig turns: towards an object, or with the mouse. Both run in real time, so a
// slowed game does not slow the camera.

/// Turns its object to face `target` every frame, easing in by `damping` per second.
class SmoothLookAt : public Behaviour {
public:
  ObjectHandle target;
  float damping = 6.0f;

  static void describe(ClassBuilder<SmoothLookAt>& builder);

protected:
  void onFrame() override;
};

/// Turns its object with the mouse: moving it sideways turns about the vertical (yaw), up and
/// down tilts (pitch, held within ±`pitchLimit` degrees). Either axis may be switched off, so a
/// rig can yaw on its parent and pitch on the camera.
class MouseLook : public Behaviour {
public:
  float sensitivity = 0.15f;  ///< degrees per pixel
  bool yaw = true, pitch = true;
  float pitchLimit = 80.0f;

  static void describe(ClassBuilder<MouseLook>& builder);

protected:
  void onFrame() override;

private:
  float m_pitch = 0.0f;
};

}  // namespace engine
