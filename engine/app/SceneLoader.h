#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace engine {

/// Loads a scene by index through the game, for menu buttons bound to its operation.
class SceneLoader : public Behaviour {
public:
  static void describe(ClassBuilder<SceneLoader>& c);

  /// Asks the game to load scene `index` after this frame; logs when there is no game.
  void LoadScene(int index);
};

/// Registers the classes of the application layer ("SceneLoader").
void registerAppClasses(BehaviourRegistry& registry);

}  // namespace engine
