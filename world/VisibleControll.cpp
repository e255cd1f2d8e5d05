#include "world/VisibleControll.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace world {

void VisibleControll::onFrame() {
  auto* pmeshrender = gameObject().getComponent<engine::MeshRenderer>();
  if (!pmeshrender || !pmeshrender->mesh()) return;
  glm::vec3 min, max;
  pmeshrender->worldBounds(min, max);
  const bool seen = engine::renderWorld(scene()).inAnyView(scene(), min, max);
  if (seen != pmeshrender->enabled()) pmeshrender->setEnabled(seen);
}

}  // namespace world
