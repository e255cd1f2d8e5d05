#pragma once

namespace engine {

/// An engine service stepped with the scene (physics world, audio, renderer sync). Systems are
/// called in the order they were added.
class SceneSystem {
public:
  virtual ~SceneSystem() = default;
  /// After the behaviours' physics step, once per fixed step.
  virtual void physicsStep() {}
  /// After the behaviours' frame step, before timed sequences resume.
  virtual void frameStep() {}
};

}  // namespace engine
