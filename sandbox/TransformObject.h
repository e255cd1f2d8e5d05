#pragma once

#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/input/Touch.h"

namespace engine {
class Transform;
}

namespace sandbox {

/// Turns, pans and zooms a model from touches: one finger turns the model, two fingers moving
/// the same way pan the camera, two fingers spreading or pinching move the model nearer or
/// farther. Driven every frame by its owner.
class TransformObject {
public:
  /// Degrees per pixel-second; metres per pixel-second; metres per pixel of finger distance per second.
  float RotationSpeed = 100.5f;
  float MoveSpeed = 1.09f;
  float ZoomSpeed = 0.009f;
  /// Metres between camera and model that zooming keeps to.
  float MinDist = 3.0f, MaxDist = 5.0f;
  bool moving = true;

  engine::ObjectHandle model;

  /// One frame of `frameSeconds` with the touches of that frame, seen from `camera`.
  void update(const std::vector<engine::Touch>& touches, engine::Transform& camera, float frameSeconds);
};

}  // namespace sandbox
