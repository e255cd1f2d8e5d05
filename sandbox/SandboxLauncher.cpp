/*
 * Registers one operation that passes a scene index to the game service as a request; without that
 * service a warning carries the index instead.
 */
#include "sandbox/SandboxLauncher.h"

#include "engine/app/Game.h"
#include "engine/core/Scene.h"

namespace sandbox {

void SandboxLauncher::describe(engine::ClassBuilder<SandboxLauncher>& c) { c.op("LoadScene", &SandboxLauncher::LoadScene); }

void SandboxLauncher::LoadScene(int index) {
  if (engine::Game* game = scene().service<engine::Game>()) game->requestScene(index);
  else scene().log().warning("SandboxLauncher: no game to load scene " + std::to_string(index) + " with");
}

}  // namespace sandbox
