#include "menu/Full_screen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/UiScreenTexture.h"

namespace menu {

void Full_screen::onStart() {
  auto* texture = gameObject().getComponent<engine::UiScreenTexture>();
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!texture || !input) return;
  const glm::vec2 size = input->screenSize();
  texture->pixelInset = {-size.x / 1.9f, -size.y / 2.0f, 1.1f * size.x, size.y};
}

}  // namespace menu
