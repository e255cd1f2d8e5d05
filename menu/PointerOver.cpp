#include "menu/PointerOver.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/PointerPress.h"

namespace menu {

bool pointerOver(engine::Scene& scene, const engine::GameObject& object) {
  const engine::InputState* input = scene.service<engine::InputState>();
  return input && engine::objectUnderPointer(scene, input->mousePosition()) == &object;
}

}  // namespace menu
