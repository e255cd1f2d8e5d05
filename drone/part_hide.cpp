#include "drone/part_hide.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ClassInfo.h"

namespace drone {

namespace {

// Renderers are found by their registered class, so the drone needs no renderer to build.
void showRenderers(engine::GameObject& object, bool shown) {
  for (const auto& component : object.components())
    if (component->classInfo() && component->classInfo()->name == "MeshRenderer") component->setEnabled(shown);
}

}  // namespace

void part_hide::describe(engine::ClassBuilder<part_hide>& c) { c.op("HideParts", &part_hide::HideParts); }

engine::Sequence part_hide::HideParts() {
  showRenderers(gameObject(), false);
  co_await engine::wait(5.0);
  showRenderers(gameObject(), true);
}

}  // namespace drone
