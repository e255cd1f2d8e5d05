#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Animation;
class Animator;
class Scene;

/// The animation of one scene, kept beside it (Scene::extension) and stepped with it: once a
/// frame, after the behaviours' frame step, every enabled Animator chooses its state and then
/// every enabled Animation moves on by the frame's game time and writes its pose.
class AnimationSystem : public SceneSystem {
public:
  /// The animation of `scene`, made and added to its systems on first use.
  static AnimationSystem& of(Scene& scene);

  SystemOrder order() const override { return SystemOrder::Animation; }
  void frameStep() override;

  /// Animations and animators enter while enabled on an active object (they do this themselves).
  void add(Animation& animation);
  void remove(Animation& animation);
  void add(Animator& animator);
  void remove(Animator& animator);
  std::size_t animationCount() const;

  /// Writes `text` as one warning line the first time it is reported in this scene, so that a
  /// fault shared by many characters (a clip missing from a body) is one line, not one per frame.
  void reportOnce(const std::string& text);

private:
  Scene* m_scene = nullptr;
  std::vector<Animation*> m_animations;  // removed entries are null until the frame ends
  std::vector<Animator*> m_animators;
  std::set<std::string> m_reported;
  bool m_stepping = false;
};

}  // namespace engine
