#include "engine/render/PointerPress.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

GameObject* objectUnderPointer(Scene& scene, glm::vec2 pointer) {
  const Camera* camera = Camera::main(scene);
  const InputState* input = scene.service<InputState>();
  if (!camera || !input) return nullptr;
  const glm::vec2 size = input->screenSize();
  // The input's pointer has its origin at the bottom left; the camera's rays at the top left.
  const ViewRay ray = camera->screenPointToRay({pointer.x, size.y - pointer.y}, size);
  const auto hit = raycast(scene, ray.origin, ray.direction, camera->farClipPlane);
  return hit ? hit->object : nullptr;
}

class PointerPresses : public SceneSystem {
public:
  SystemOrder order() const override { return SystemOrder::Physics; }

  void start(Scene& scene) {
    if (m_scene) return;
    m_scene = &scene;
    scene.addSystem(this);
  }

  void frameStep() override {
    const InputState* input = m_scene->service<InputState>();
    if (!input) return;
    for (const Touch& touch : input->touchesWithMouse()) {
      if (touch.phase != TouchPhase::Began) continue;
      GameObject* pressed = objectUnderPointer(*m_scene, touch.position);
      if (!pressed) continue;
      const ObjectHandle handle = pressed->handle();
      // Copied: a receiver may add or remove behaviours, or destroy the object.
      std::vector<Behaviour*> receivers;
      for (const auto& component : pressed->components()) receivers.push_back(component.get());
      for (Behaviour* receiver : receivers)
        if (handle.get() && receiver->isActiveAndEnabled()) receiver->onPointerDown();
    }
  }

private:
  Scene* m_scene = nullptr;
};

void deliverPointerPresses(Scene& scene) { scene.extension<PointerPresses>().start(scene); }

}  // namespace engine
