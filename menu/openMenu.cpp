#include "menu/openMenu.h"

#include "engine/app/Game.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"

namespace menu {

void openMenu::describe(engine::ClassBuilder<openMenu>& c) { c.field("sceneName", &openMenu::sceneName); }

void openMenu::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  engine::Game* game = scene().service<engine::Game>();
  if (!input || !game || !input->mouseButtonDown(0)) return;
  if (const int index = game->sceneNamed(sceneName); index >= 0) game->requestScene(index);
  else scene().log().warning("there is no scene named " + sceneName);
}

}  // namespace menu
