#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// Loads a scene by index through the game (used by the main menu's "Quadcopter" button).
class SandboxLauncher : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<SandboxLauncher>& c);

  /// Asks the game to load scene `index` after this frame; logs when there is no game.
  void LoadScene(int index);
};

}  // namespace sandbox
