#pragma once

#include <cstddef>

namespace engine {

/// Where a system runs among the scene's systems in each physics step and each frame step, in
/// this order (see Scene for the whole frame). Systems of one place run in the order added.
enum class SystemOrder {
  Physics,     ///< the Bullet step, then the contact and trigger events it collected
  Navigation,  ///< the crowd of navigation agents walks, after physics moved the bodies
  Animation,   ///< clips and animators pose the objects where they now stand
  Audio,       ///< voices follow the poses of this step
};
inline constexpr std::size_t kSystemOrderCount = 4;

/// An engine service stepped with the scene (physics world, navigation, animation, audio).
class SceneSystem {
public:
  virtual ~SceneSystem() = default;
  /// The system's place in the written order.
  virtual SystemOrder order() const = 0;
  /// After the behaviours' physics step, once per fixed step.
  virtual void physicsStep() {}
  /// After the behaviours' frame step, before timed sequences resume.
  virtual void frameStep() {}
};

}  // namespace engine
