/*
 * Hands the index to the scene's Game service as a request, so the scene that holds the caller
 * stays in place until the frame has ended.
 */
#include "engine/app/SceneLoader.h"

#include <string>

#include "engine/app/Game.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneLoader::describe(ClassBuilder<SceneLoader>& c) { c.op("LoadScene", &SceneLoader::LoadScene); }

void SceneLoader::LoadScene(int index) {
  if (Game* game = scene().service<Game>()) game->requestScene(index);
  else scene().log().warning("SceneLoader: no game to load scene " + std::to_string(index) + " with");
}

void registerAppClasses(BehaviourRegistry& registry) { registry.add<SceneLoader>("SceneLoader"); }

}  // namespace engine
