#include "menu/PointerOver.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace menu {

bool pointerOver(engine::Scene& scene, const engine::GameObject& object) {
  const engine::InputState* input = scene.service<engine::InputState>();
  const engine::Camera* camera = engine::Camera::main(scene);
  if (!input || !camera) return false;
  const glm::vec2 size = input->screenSize();
  // The input's pointer has its origin at the bottom left; the camera's rays at the top left.
  const glm::vec2 pointer = input->mousePosition();
  const engine::ViewRay ray = camera->screenPointToRay({pointer.x, size.y - pointer.y}, size);
  const auto hit = engine::raycast(scene, ray.origin, ray.direction, camera->farClipPlane);
  return hit && hit->object == &object;
}

}  // namespace menu
