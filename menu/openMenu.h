#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A title screen that a left click anywhere leaves: the click loads the scene named
/// `sceneName` (the scene file's name without ".json").
class openMenu : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<openMenu>& c);

  std::string sceneName = "scene_drone_4";

protected:
  void onFrame() override;
};

}  // namespace menu
