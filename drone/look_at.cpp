/*
 * Looks up a camera by name once and aims the object at its current position each frame.
 */
#include "drone/look_at.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace drone {

void look_at::describe(engine::ClassBuilder<look_at>& c) { c.field("objCamera", &look_at::objCamera); }

// This overwrites any objCamera value set earlier.
void look_at::onStart() { objCamera = scene().find("Camera_01"); }

void look_at::onFrame() {
  if (const engine::GameObject* camera = objCamera.get()) transform().lookAt(camera->transform().position());
}

}  // namespace drone
